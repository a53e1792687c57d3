////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [31:0] counter,
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [31:0]  REG_counter_1;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_19;
reg   SR_ST_seq_state_3_0_ST_31;
reg   SR_ST_seq_state_3_1_ST_35;
reg   SR_ST_seq_state_3_2_ST_39;
reg   SR_ST_seq_state_3_3_ST_43;
    // ---- WIRE declarations ----
reg   WIRE_clk_16;
reg   WIRE_mrst_17;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_20 = 1'b1;
wire  VAL_start_ST_UNSET_21 = 1'b0;
wire  VAL_upState_22 = 1'b1;
wire  VAL_seq_state_3_0_ST_SET_32 = 1'b1;
wire  VAL_seq_state_3_0_ST_UNSET_33 = 1'b0;
wire  VAL_seq_state_3_1_ST_SET_36 = 1'b1;
wire  VAL_seq_state_3_1_ST_UNSET_37 = 1'b0;
wire  VAL_seq_state_3_2_ST_SET_40 = 1'b1;
wire  VAL_seq_state_3_2_ST_UNSET_41 = 1'b0;
wire  VAL_seq_state_3_3_ST_SET_44 = 1'b1;
wire  VAL_seq_state_3_3_ST_UNSET_45 = 1'b0;
wire [31:0]  VAL_zero_2 = 32'h0;
wire [31:0]  VAL_const_c_4 = 32'h0;
wire [31:0]  VAL_const_c_7 = 32'h1;
wire [31:0]  VAL_const_c_10 = 32'h2;
wire [31:0]  VAL_const_c_13 = 32'h3;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_23;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_16) begin
    if (SR_ST_seq_state_3_0_ST_31) begin
        REG_counter_1[31:0] <= VAL_const_c_4[31:0];
    end
    if (SR_ST_seq_state_3_1_ST_35) begin
        REG_counter_1[31:0] <= VAL_const_c_7[31:0];
    end
    if (SR_ST_seq_state_3_2_ST_39) begin
        REG_counter_1[31:0] <= VAL_const_c_10[31:0];
    end
    if (SR_ST_seq_state_3_3_ST_43) begin
        REG_counter_1[31:0] <= VAL_const_c_13[31:0];
    end
    if (WIRE_mrst_17) begin
        REG_counter_1[31:0] <= VAL_zero_2[31:0];
    end
end

always @(posedge WIRE_clk_16) begin
    SR_ST_start_ST_19 <= VAL_start_ST_UNSET_21;
    if (WIRE_mrst_17) begin
        SR_ST_start_ST_19 <= VAL_start_ST_SET_20;
    end
end

always @(posedge WIRE_clk_16) begin
    SR_ST_seq_state_3_0_ST_31 <= VAL_seq_state_3_0_ST_UNSET_33;
    if (EXPR_startExpr_23) begin
        SR_ST_seq_state_3_0_ST_31 <= VAL_seq_state_3_0_ST_SET_32;
    end
    if (WIRE_mrst_17) begin
        SR_ST_seq_state_3_0_ST_31 <= VAL_seq_state_3_0_ST_UNSET_33;
    end
end

always @(posedge WIRE_clk_16) begin
    SR_ST_seq_state_3_1_ST_35 <= VAL_seq_state_3_1_ST_UNSET_37;
    if (SR_ST_seq_state_3_0_ST_31) begin
        SR_ST_seq_state_3_1_ST_35 <= VAL_seq_state_3_1_ST_SET_36;
    end
    if (WIRE_mrst_17) begin
        SR_ST_seq_state_3_1_ST_35 <= VAL_seq_state_3_1_ST_UNSET_37;
    end
end

always @(posedge WIRE_clk_16) begin
    SR_ST_seq_state_3_2_ST_39 <= VAL_seq_state_3_2_ST_UNSET_41;
    if (SR_ST_seq_state_3_1_ST_35) begin
        SR_ST_seq_state_3_2_ST_39 <= VAL_seq_state_3_2_ST_SET_40;
    end
    if (WIRE_mrst_17) begin
        SR_ST_seq_state_3_2_ST_39 <= VAL_seq_state_3_2_ST_UNSET_41;
    end
end

always @(posedge WIRE_clk_16) begin
    SR_ST_seq_state_3_3_ST_43 <= VAL_seq_state_3_3_ST_UNSET_45;
    if (SR_ST_seq_state_3_2_ST_39) begin
        SR_ST_seq_state_3_3_ST_43 <= VAL_seq_state_3_3_ST_SET_44;
    end
    if (WIRE_mrst_17) begin
        SR_ST_seq_state_3_3_ST_43 <= VAL_seq_state_3_3_ST_UNSET_45;
    end
end

always @(*) begin
    WIRE_clk_16 <= clk;
end

always @(*) begin
    WIRE_mrst_17 <= mrst;
end

assign EXPR_startExpr_23 = SR_ST_start_ST_19 == VAL_upState_22;

always @(*) begin
    counter[31:0] <= REG_counter_1[31:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


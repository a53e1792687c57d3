////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r0_2;
reg  [7:0]  REG_r1_6;
reg  [7:0]  REG_r2_10;
reg  [7:0]  REG_r3_14;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_21;
    // ---- WIRE declarations ----
reg   WIRE_clk_18;
reg   WIRE_mrst_19;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_22 = 1'b1;
wire  VAL_start_ST_UNSET_23 = 1'b0;
wire  VAL_upState_24 = 1'b1;
wire [7:0]  VAL_zero_1 = 8'h0;
wire [7:0]  VAL_const_c_3 = 8'h5;
wire [7:0]  VAL_const_c_7 = 8'h5;
wire [7:0]  VAL_const_c_11 = 8'h5;
wire [7:0]  VAL_const_c_15 = 8'h5;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_25;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_18) begin
    REG_r0_2[7:0] <= VAL_const_c_3[7:0];
    if (WIRE_mrst_19) begin
        REG_r0_2[7:0] <= VAL_zero_1[7:0];
    end
end

always @(posedge WIRE_clk_18) begin
    REG_r1_6[7:0] <= VAL_const_c_7[7:0];
    if (WIRE_mrst_19) begin
        REG_r1_6[7:0] <= VAL_zero_1[7:0];
    end
end

always @(posedge WIRE_clk_18) begin
    REG_r2_10[7:0] <= VAL_const_c_11[7:0];
    if (WIRE_mrst_19) begin
        REG_r2_10[7:0] <= VAL_zero_1[7:0];
    end
end

always @(posedge WIRE_clk_18) begin
    REG_r3_14[7:0] <= VAL_const_c_15[7:0];
    if (WIRE_mrst_19) begin
        REG_r3_14[7:0] <= VAL_zero_1[7:0];
    end
end

always @(posedge WIRE_clk_18) begin
    SR_ST_start_ST_21 <= VAL_start_ST_UNSET_23;
    if (WIRE_mrst_19) begin
        SR_ST_start_ST_21 <= VAL_start_ST_SET_22;
    end
end

always @(*) begin
    WIRE_clk_18 <= clk;
end

always @(*) begin
    WIRE_mrst_19 <= mrst;
end

assign EXPR_startExpr_25 = SR_ST_start_ST_21 == VAL_upState_24;

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


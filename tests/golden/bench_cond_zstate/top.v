////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r0_1;
reg  [7:0]  REG_r1_2;
reg  [7:0]  REG_r2_3;
reg  [7:0]  REG_r3_4;
reg  [7:0]  REG_r4_5;
reg  [2:0]  REG_sel_6;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_32;
reg   SR_ST_seq_state_7_0_ST_67;
    // ---- WIRE declarations ----
reg   WIRE_clk_29;
reg   WIRE_mrst_30;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_33 = 1'b1;
wire  VAL_start_ST_UNSET_34 = 1'b0;
wire  VAL_upState_35 = 1'b1;
wire  VAL_seq_state_7_0_ST_SET_68 = 1'b1;
wire  VAL_seq_state_7_0_ST_UNSET_69 = 1'b0;
wire [7:0]  VAL_const_c_10 = 8'h0;
wire [7:0]  VAL_const_c_14 = 8'h1;
wire [7:0]  VAL_const_c_18 = 8'h2;
wire [7:0]  VAL_const_c_22 = 8'h3;
wire [7:0]  VAL_const_c_26 = 8'h4;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_36;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_29) begin
    if (SR_ST_seq_state_7_0_ST_67) begin
        case (REG_sel_6)
            0: begin
                REG_r0_1[7:0] <= VAL_const_c_10[7:0];
            end
            1: begin
            end
            2: begin
            end
            3: begin
            end
            4: begin
            end
        endcase
    end
end

always @(posedge WIRE_clk_29) begin
    if (SR_ST_seq_state_7_0_ST_67) begin
        case (REG_sel_6)
            1: begin
                REG_r1_2[7:0] <= VAL_const_c_14[7:0];
            end
            2: begin
            end
            3: begin
            end
            4: begin
            end
        endcase
    end
end

always @(posedge WIRE_clk_29) begin
    if (SR_ST_seq_state_7_0_ST_67) begin
        case (REG_sel_6)
            2: begin
                REG_r2_3[7:0] <= VAL_const_c_18[7:0];
            end
            3: begin
            end
            4: begin
            end
        endcase
    end
end

always @(posedge WIRE_clk_29) begin
    if (SR_ST_seq_state_7_0_ST_67) begin
        case (REG_sel_6)
            3: begin
                REG_r3_4[7:0] <= VAL_const_c_22[7:0];
            end
            4: begin
            end
        endcase
    end
end

always @(posedge WIRE_clk_29) begin
    if (SR_ST_seq_state_7_0_ST_67) begin
        case (REG_sel_6)
            4: begin
                REG_r4_5[7:0] <= VAL_const_c_26[7:0];
            end
        endcase
    end
end


always @(posedge WIRE_clk_29) begin
    SR_ST_start_ST_32 <= VAL_start_ST_UNSET_34;
    if (WIRE_mrst_30) begin
        SR_ST_start_ST_32 <= VAL_start_ST_SET_33;
    end
end

always @(posedge WIRE_clk_29) begin
    SR_ST_seq_state_7_0_ST_67 <= VAL_seq_state_7_0_ST_UNSET_69;
    if (EXPR_startExpr_36) begin
        SR_ST_seq_state_7_0_ST_67 <= VAL_seq_state_7_0_ST_SET_68;
    end
    if (WIRE_mrst_30) begin
        SR_ST_seq_state_7_0_ST_67 <= VAL_seq_state_7_0_ST_UNSET_69;
    end
end

always @(*) begin
    WIRE_clk_29 <= clk;
end

always @(*) begin
    WIRE_mrst_30 <= mrst;
end

assign EXPR_startExpr_36 = SR_ST_start_ST_32 == VAL_upState_35;

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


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
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_35;
reg   SR_ST_seq_state_11_0_ST_81;
    // ---- WIRE declarations ----
reg   WIRE_clk_32;
reg   WIRE_mrst_33;
reg   WIRE_c0_6;
reg   WIRE_c1_7;
reg   WIRE_c2_8;
reg   WIRE_c3_9;
reg   WIRE_c4_10;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_36 = 1'b1;
wire  VAL_start_ST_UNSET_37 = 1'b0;
wire  VAL_upState_38 = 1'b1;
wire  VAL_seq_state_11_0_ST_SET_82 = 1'b1;
wire  VAL_seq_state_11_0_ST_UNSET_83 = 1'b0;
wire  VAL_WIRE_c0_6_DEFAULT_ZERO_94 = 1'b0;
wire  VAL_WIRE_c1_7_DEFAULT_ZERO_96 = 1'b0;
wire  VAL_WIRE_c2_8_DEFAULT_ZERO_98 = 1'b0;
wire  VAL_WIRE_c3_9_DEFAULT_ZERO_100 = 1'b0;
wire  VAL_WIRE_c4_10_DEFAULT_ZERO_102 = 1'b0;
wire [7:0]  VAL_const_c_13 = 8'h0;
wire [7:0]  VAL_const_c_17 = 8'h1;
wire [7:0]  VAL_const_c_21 = 8'h2;
wire [7:0]  VAL_const_c_25 = 8'h3;
wire [7:0]  VAL_const_c_29 = 8'h4;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_39;
wire  EXPR_zcif_not_cond_12_59;
wire  EXPR_node_logic_expr_60;
wire  EXPR_zcif_not_elif_12_0_61;
wire  EXPR_node_logic_expr_62;
wire  EXPR_node_logic_expr_63;
wire  EXPR_zcif_not_elif_12_1_64;
wire  EXPR_node_logic_expr_65;
wire  EXPR_node_logic_expr_66;
wire  EXPR_zcif_not_elif_12_2_67;
wire  EXPR_node_logic_expr_68;
wire  EXPR_node_logic_expr_69;
wire  EXPR_zcif_not_elif_12_3_70;
wire  EXPR_node_logic_expr_71;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_32) begin
    if (SR_ST_seq_state_11_0_ST_81) begin
        if (WIRE_c0_6) begin
            REG_r0_1[7:0] <= VAL_const_c_13[7:0];
        end else if (WIRE_c1_7) begin
        end else if (WIRE_c2_8) begin
        end else if (WIRE_c3_9) begin
        end else if (WIRE_c4_10) begin
        end
    end
end

always @(posedge WIRE_clk_32) begin
    if (SR_ST_seq_state_11_0_ST_81) begin
        if (EXPR_node_logic_expr_60) begin
            REG_r1_2[7:0] <= VAL_const_c_17[7:0];
        end else if (EXPR_node_logic_expr_63) begin
        end else if (EXPR_node_logic_expr_66) begin
        end else if (EXPR_node_logic_expr_69) begin
        end
    end
end

always @(posedge WIRE_clk_32) begin
    if (SR_ST_seq_state_11_0_ST_81) begin
        if (EXPR_node_logic_expr_63) begin
            REG_r2_3[7:0] <= VAL_const_c_21[7:0];
        end else if (EXPR_node_logic_expr_66) begin
        end else if (EXPR_node_logic_expr_69) begin
        end
    end
end

always @(posedge WIRE_clk_32) begin
    if (SR_ST_seq_state_11_0_ST_81) begin
        if (EXPR_node_logic_expr_66) begin
            REG_r3_4[7:0] <= VAL_const_c_25[7:0];
        end else if (EXPR_node_logic_expr_69) begin
        end
    end
end

always @(posedge WIRE_clk_32) begin
    if (SR_ST_seq_state_11_0_ST_81) begin
        if (EXPR_node_logic_expr_69) begin
            REG_r4_5[7:0] <= VAL_const_c_29[7:0];
        end
    end
end

always @(posedge WIRE_clk_32) begin
    SR_ST_start_ST_35 <= VAL_start_ST_UNSET_37;
    if (WIRE_mrst_33) begin
        SR_ST_start_ST_35 <= VAL_start_ST_SET_36;
    end
end

always @(posedge WIRE_clk_32) begin
    SR_ST_seq_state_11_0_ST_81 <= VAL_seq_state_11_0_ST_UNSET_83;
    if (EXPR_startExpr_39) begin
        SR_ST_seq_state_11_0_ST_81 <= VAL_seq_state_11_0_ST_SET_82;
    end
    if (WIRE_mrst_33) begin
        SR_ST_seq_state_11_0_ST_81 <= VAL_seq_state_11_0_ST_UNSET_83;
    end
end

always @(*) begin
    WIRE_clk_32 <= clk;
end

always @(*) begin
    WIRE_mrst_33 <= mrst;
end

always @(*) begin
    WIRE_c0_6 <= VAL_WIRE_c0_6_DEFAULT_ZERO_94;
end

always @(*) begin
    WIRE_c1_7 <= VAL_WIRE_c1_7_DEFAULT_ZERO_96;
end

always @(*) begin
    WIRE_c2_8 <= VAL_WIRE_c2_8_DEFAULT_ZERO_98;
end

always @(*) begin
    WIRE_c3_9 <= VAL_WIRE_c3_9_DEFAULT_ZERO_100;
end

always @(*) begin
    WIRE_c4_10 <= VAL_WIRE_c4_10_DEFAULT_ZERO_102;
end

assign EXPR_startExpr_39 = SR_ST_start_ST_35 == VAL_upState_38;

assign EXPR_zcif_not_cond_12_59 = ~WIRE_c0_6;

assign EXPR_node_logic_expr_60 = WIRE_c1_7 & EXPR_zcif_not_cond_12_59;

assign EXPR_zcif_not_elif_12_0_61 = ~WIRE_c1_7;

assign EXPR_node_logic_expr_62 = EXPR_zcif_not_cond_12_59 & EXPR_zcif_not_elif_12_0_61;

assign EXPR_node_logic_expr_63 = WIRE_c2_8 & EXPR_node_logic_expr_62;

assign EXPR_zcif_not_elif_12_1_64 = ~WIRE_c2_8;

assign EXPR_node_logic_expr_65 = EXPR_node_logic_expr_62 & EXPR_zcif_not_elif_12_1_64;

assign EXPR_node_logic_expr_66 = WIRE_c3_9 & EXPR_node_logic_expr_65;

assign EXPR_zcif_not_elif_12_2_67 = ~WIRE_c3_9;

assign EXPR_node_logic_expr_68 = EXPR_node_logic_expr_65 & EXPR_zcif_not_elif_12_2_67;

assign EXPR_node_logic_expr_69 = WIRE_c4_10 & EXPR_node_logic_expr_68;

assign EXPR_zcif_not_elif_12_3_70 = ~WIRE_c4_10;

assign EXPR_node_logic_expr_71 = EXPR_node_logic_expr_68 & EXPR_zcif_not_elif_12_3_70;

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


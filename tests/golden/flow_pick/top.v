////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [7:0] x,
    output reg  [7:0] y,
    output reg  [7:0] z,
    input wire clk,
    input wire mrst,
    input wire c,
    input wire d
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_x_1;
reg  [7:0]  REG_y_3;
reg  [7:0]  REG_z_5;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_41;
reg   SR_ST_seq_state_12_0_ST_53;
reg   SR_ST_seq_state_12_1_ST_57;
reg   SR_ST_seq_state_20_0_ST_72;
reg   SR_ST_seq_state_25_0_ST_81;
reg   SR_ST_seq_state_31_0_ST_119;
reg   SR_ST_seq_state_9_2_ST_143;
    // ---- WIRE declarations ----
reg   WIRE_clk_38;
reg   WIRE_mrst_39;
reg   WIRE_c_7;
reg   WIRE_d_8;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_42 = 1'b1;
wire  VAL_start_ST_UNSET_43 = 1'b0;
wire  VAL_upState_44 = 1'b1;
wire  VAL_seq_state_12_0_ST_SET_54 = 1'b1;
wire  VAL_seq_state_12_0_ST_UNSET_55 = 1'b0;
wire  VAL_seq_state_12_1_ST_SET_58 = 1'b1;
wire  VAL_seq_state_12_1_ST_UNSET_59 = 1'b0;
wire  VAL_seq_state_20_0_ST_SET_73 = 1'b1;
wire  VAL_seq_state_20_0_ST_UNSET_74 = 1'b0;
wire  VAL_seq_state_25_0_ST_SET_82 = 1'b1;
wire  VAL_seq_state_25_0_ST_UNSET_83 = 1'b0;
wire  VAL_seq_state_31_0_ST_SET_120 = 1'b1;
wire  VAL_seq_state_31_0_ST_UNSET_121 = 1'b0;
wire  VAL_seq_state_9_2_ST_SET_144 = 1'b1;
wire  VAL_seq_state_9_2_ST_UNSET_145 = 1'b0;
wire  VAL_WIRE_c_7_DEFAULT_ZERO_158 = 1'b0;
wire  VAL_WIRE_d_8_DEFAULT_ZERO_160 = 1'b0;
wire [7:0]  VAL_x_reset_2 = 8'h0;
wire [7:0]  VAL_y_reset_4 = 8'h0;
wire [7:0]  VAL_z_reset_6 = 8'h0;
wire [7:0]  VAL_const_c_13 = 8'h1;
wire [7:0]  VAL_const_c_16 = 8'h2;
wire [7:0]  VAL_const_c_21 = 8'h1;
wire [7:0]  VAL_const_c_26 = 8'h1;
wire [7:0]  VAL_const_c_32 = 8'h3;
wire [7:0]  VAL_const_c_35 = 8'h4;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_45;
wire  EXPR_pseudo_init_expr_89;
wire  EXPR_pseudo_init_expr_91;
wire  EXPR_pick_not_10_0_93;
wire  EXPR_pick_not_10_1_94;
wire  EXPR_node_logic_expr_95;
wire  EXPR_node_logic_expr_96;
wire  EXPR_node_logic_expr_97;
wire  EXPR_cond_dis_expr_100;
wire  EXPR_cond_dis_expr_106;
wire  EXPR_cond_dis_expr_112;
wire  EXPR_pseudo_init_expr_127;
wire  EXPR_pseudo_init_expr_129;
wire  EXPR_pick_not_29_0_131;
wire  EXPR_node_logic_expr_132;
wire  EXPR_node_logic_expr_133;
wire  EXPR_cond_dis_expr_136;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_38) begin
    if (SR_ST_seq_state_12_0_ST_53) begin
        REG_x_1[7:0] <= VAL_const_c_13[7:0];
    end
    if (SR_ST_seq_state_12_1_ST_57) begin
        REG_x_1[7:0] <= VAL_const_c_16[7:0];
    end
    if (SR_ST_seq_state_31_0_ST_119) begin
        REG_x_1[7:0] <= VAL_const_c_32[7:0];
    end
    if (SR_ST_seq_state_9_2_ST_143) begin
        REG_x_1[7:0] <= VAL_const_c_35[7:0];
    end
    if (WIRE_mrst_39) begin
        REG_x_1[7:0] <= VAL_x_reset_2[7:0];
    end
end

always @(posedge WIRE_clk_38) begin
    if (SR_ST_seq_state_20_0_ST_72) begin
        REG_y_3[7:0] <= VAL_const_c_21[7:0];
    end
    if (WIRE_mrst_39) begin
        REG_y_3[7:0] <= VAL_y_reset_4[7:0];
    end
end

always @(posedge WIRE_clk_38) begin
    if (SR_ST_seq_state_25_0_ST_81) begin
        REG_z_5[7:0] <= VAL_const_c_26[7:0];
    end
    if (WIRE_mrst_39) begin
        REG_z_5[7:0] <= VAL_z_reset_6[7:0];
    end
end

always @(posedge WIRE_clk_38) begin
    SR_ST_start_ST_41 <= VAL_start_ST_UNSET_43;
    if (WIRE_mrst_39) begin
        SR_ST_start_ST_41 <= VAL_start_ST_SET_42;
    end
end

always @(posedge WIRE_clk_38) begin
    SR_ST_seq_state_12_0_ST_53 <= VAL_seq_state_12_0_ST_UNSET_55;
    if (EXPR_cond_dis_expr_100) begin
        SR_ST_seq_state_12_0_ST_53 <= VAL_seq_state_12_0_ST_SET_54;
    end
    if (WIRE_mrst_39) begin
        SR_ST_seq_state_12_0_ST_53 <= VAL_seq_state_12_0_ST_UNSET_55;
    end
end

always @(posedge WIRE_clk_38) begin
    SR_ST_seq_state_12_1_ST_57 <= VAL_seq_state_12_1_ST_UNSET_59;
    if (SR_ST_seq_state_12_0_ST_53) begin
        SR_ST_seq_state_12_1_ST_57 <= VAL_seq_state_12_1_ST_SET_58;
    end
    if (WIRE_mrst_39) begin
        SR_ST_seq_state_12_1_ST_57 <= VAL_seq_state_12_1_ST_UNSET_59;
    end
end

always @(posedge WIRE_clk_38) begin
    SR_ST_seq_state_20_0_ST_72 <= VAL_seq_state_20_0_ST_UNSET_74;
    if (EXPR_cond_dis_expr_106) begin
        SR_ST_seq_state_20_0_ST_72 <= VAL_seq_state_20_0_ST_SET_73;
    end
    if (WIRE_mrst_39) begin
        SR_ST_seq_state_20_0_ST_72 <= VAL_seq_state_20_0_ST_UNSET_74;
    end
end

always @(posedge WIRE_clk_38) begin
    SR_ST_seq_state_25_0_ST_81 <= VAL_seq_state_25_0_ST_UNSET_83;
    if (EXPR_cond_dis_expr_112) begin
        SR_ST_seq_state_25_0_ST_81 <= VAL_seq_state_25_0_ST_SET_82;
    end
    if (WIRE_mrst_39) begin
        SR_ST_seq_state_25_0_ST_81 <= VAL_seq_state_25_0_ST_UNSET_83;
    end
end

always @(posedge WIRE_clk_38) begin
    SR_ST_seq_state_31_0_ST_119 <= VAL_seq_state_31_0_ST_UNSET_121;
    if (EXPR_cond_dis_expr_136) begin
        SR_ST_seq_state_31_0_ST_119 <= VAL_seq_state_31_0_ST_SET_120;
    end
    if (WIRE_mrst_39) begin
        SR_ST_seq_state_31_0_ST_119 <= VAL_seq_state_31_0_ST_UNSET_121;
    end
end

always @(posedge WIRE_clk_38) begin
    SR_ST_seq_state_9_2_ST_143 <= VAL_seq_state_9_2_ST_UNSET_145;
    if (EXPR_pseudo_init_expr_129) begin
        SR_ST_seq_state_9_2_ST_143 <= VAL_seq_state_9_2_ST_SET_144;
    end
    if (WIRE_mrst_39) begin
        SR_ST_seq_state_9_2_ST_143 <= VAL_seq_state_9_2_ST_UNSET_145;
    end
end

always @(*) begin
    WIRE_clk_38 <= clk;
end

always @(*) begin
    WIRE_mrst_39 <= mrst;
end

always @(*) begin
    WIRE_c_7 <= VAL_WIRE_c_7_DEFAULT_ZERO_158;
    WIRE_c_7 <= c;
end

always @(*) begin
    WIRE_d_8 <= VAL_WIRE_d_8_DEFAULT_ZERO_160;
    WIRE_d_8 <= d;
end

assign EXPR_startExpr_45 = SR_ST_start_ST_41 == VAL_upState_44;

assign EXPR_pseudo_init_expr_89 = EXPR_startExpr_45;

assign EXPR_pseudo_init_expr_91 = EXPR_node_logic_expr_97;

assign EXPR_pick_not_10_0_93 = ~WIRE_c_7;

assign EXPR_pick_not_10_1_94 = ~WIRE_d_8;

assign EXPR_node_logic_expr_95 = EXPR_pick_not_10_0_93 & EXPR_pick_not_10_1_94;

assign EXPR_node_logic_expr_96 = SR_ST_seq_state_12_1_ST_57 | SR_ST_seq_state_20_0_ST_72;

assign EXPR_node_logic_expr_97 = EXPR_node_logic_expr_96 | SR_ST_seq_state_25_0_ST_81;

assign EXPR_cond_dis_expr_100 = WIRE_c_7 & EXPR_pseudo_init_expr_89;

assign EXPR_cond_dis_expr_106 = WIRE_d_8 & EXPR_pseudo_init_expr_89;

assign EXPR_cond_dis_expr_112 = EXPR_node_logic_expr_95 & EXPR_pseudo_init_expr_89;

assign EXPR_pseudo_init_expr_127 = EXPR_pseudo_init_expr_91;

assign EXPR_pseudo_init_expr_129 = EXPR_node_logic_expr_133;

assign EXPR_pick_not_29_0_131 = ~WIRE_c_7;

assign EXPR_node_logic_expr_132 = EXPR_pseudo_init_expr_127 & EXPR_pick_not_29_0_131;

assign EXPR_node_logic_expr_133 = SR_ST_seq_state_31_0_ST_119 | EXPR_node_logic_expr_132;

assign EXPR_cond_dis_expr_136 = WIRE_c_7 & EXPR_pseudo_init_expr_127;

always @(*) begin
    x[7:0] <= REG_x_1[7:0];
end

always @(*) begin
    y[7:0] <= REG_y_3[7:0];
end

always @(*) begin
    z[7:0] <= REG_z_5[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


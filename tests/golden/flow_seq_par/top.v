////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [7:0] x,
    output reg  [7:0] y,
    output reg  [7:0] z,
    input wire clk,
    input wire mrst,
    input wire c
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_x_1;
reg  [7:0]  REG_y_3;
reg  [7:0]  REG_z_5;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_64;
reg   SR_ST_seq_state_15_0_ST_76;
reg   SR_ST_seq_state_15_1_ST_80;
reg   SR_ST_seq_state_22_0_ST_93;
reg   SR_ST_seq_state_28_0_ST_102;
reg   SR_ST_seq_state_31_0_ST_123;
reg   SR_ST_seq_state_31_1_ST_127;
reg   SR_ST_seq_state_39_0_ST_165;
reg   SR_ST_seq_state_39_1_ST_169;
reg   SR_ST_seq_state_46_1_ST_190;
reg   SR_ST_par_state_51_ST_210;
reg   SR_ST_seq_state_10_0_ST_218;
reg   SR_ST_seq_state_10_5_ST_222;
    // ---- SR_CDWT declarations ----
reg   SR_CDWT_scwait_47_CW_182;
    // ---- SR_SY declarations ----
reg  [1:0]  SR_SY_par_syn_26_SY_140;
    // ---- WIRE declarations ----
reg   WIRE_clk_61;
reg   WIRE_mrst_62;
reg  [1:0]  WIRE_SR_SY_par_syn_26_SY_140_TEST_WIRE_144;
reg   WIRE_c_7;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_65 = 1'b1;
wire  VAL_start_ST_UNSET_66 = 1'b0;
wire  VAL_upState_67 = 1'b1;
wire  VAL_seq_state_15_0_ST_SET_77 = 1'b1;
wire  VAL_seq_state_15_0_ST_UNSET_78 = 1'b0;
wire  VAL_seq_state_15_1_ST_SET_81 = 1'b1;
wire  VAL_seq_state_15_1_ST_UNSET_82 = 1'b0;
wire  VAL_seq_state_22_0_ST_SET_94 = 1'b1;
wire  VAL_seq_state_22_0_ST_UNSET_95 = 1'b0;
wire  VAL_seq_state_28_0_ST_SET_103 = 1'b1;
wire  VAL_seq_state_28_0_ST_UNSET_104 = 1'b0;
wire  VAL_seq_state_31_0_ST_SET_124 = 1'b1;
wire  VAL_seq_state_31_0_ST_UNSET_125 = 1'b0;
wire  VAL_seq_state_31_1_ST_SET_128 = 1'b1;
wire  VAL_seq_state_31_1_ST_UNSET_129 = 1'b0;
wire  VAL_SR_SY_par_syn_26_SY_140_UP_STATE_141 = 1'b1;
wire [1:0]  VAL_SR_SY_par_syn_26_SY_140_UP_FULL_142 = 2'h3;
wire [1:0]  VAL_SR_SY_par_syn_26_SY_140_DOWN_FULL_143 = 2'h0;
wire  VAL_seq_state_39_0_ST_SET_166 = 1'b1;
wire  VAL_seq_state_39_0_ST_UNSET_167 = 1'b0;
wire  VAL_seq_state_39_1_ST_SET_170 = 1'b1;
wire  VAL_seq_state_39_1_ST_UNSET_171 = 1'b0;
wire  VAL_SR_CDWT_scwait_47_CW_182_UP_STATE_183 = 1'b1;
wire  VAL_SR_CDWT_scwait_47_CW_182_DOWN_STATE_184 = 1'b0;
wire  VAL_seq_state_46_1_ST_SET_191 = 1'b1;
wire  VAL_seq_state_46_1_ST_UNSET_192 = 1'b0;
wire  VAL_par_state_51_ST_SET_211 = 1'b1;
wire  VAL_par_state_51_ST_UNSET_212 = 1'b0;
wire  VAL_seq_state_10_0_ST_SET_219 = 1'b1;
wire  VAL_seq_state_10_0_ST_UNSET_220 = 1'b0;
wire  VAL_seq_state_10_5_ST_SET_223 = 1'b1;
wire  VAL_seq_state_10_5_ST_UNSET_224 = 1'b0;
wire [1:0]  VAL_WIRE_SR_SY_par_syn_26_SY_140_TEST_WIRE_144_DEFAULT_ZERO_276 = 2'h0;
wire  VAL_WIRE_c_7_DEFAULT_ZERO_278 = 1'b0;
wire [7:0]  VAL_x_reset_2 = 8'h0;
wire [7:0]  VAL_y_reset_4 = 8'h0;
wire [7:0]  VAL_z_reset_6 = 8'h0;
wire [7:0]  VAL_y_plus_c_8 = 8'h1;
wire [7:0]  VAL_const_c_11 = 8'h1;
wire [7:0]  VAL_const_c_16 = 8'h2;
wire [7:0]  VAL_const_c_19 = 8'h3;
wire [7:0]  VAL_const_c_23 = 8'h1;
wire [7:0]  VAL_const_c_32 = 8'h1;
wire [7:0]  VAL_const_c_35 = 8'h2;
wire [7:0]  VAL_const_c_40 = 8'h5;
wire [7:0]  VAL_const_c_43 = 8'h6;
wire [7:0]  VAL_const_c_48 = 8'h3;
wire [7:0]  VAL_const_c_52 = 8'h4;
wire [7:0]  VAL_const_c_55 = 8'h5;
wire [7:0]  VAL_const_c_58 = 8'h4;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_68;
wire  EXPR_pseudo_init_expr_108;
wire  EXPR_cwhile_not_cond_27_110;
wire  EXPR_pseudo_init_expr_111;
wire  EXPR_node_logic_expr_113;
wire  EXPR_cond_dis_expr_116;
wire [1:0]  EXPR_SR_SY_par_syn_26_SY_140_OR_TEST_145;
wire  EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_146;
wire  EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_INV_147;
wire  EXPR_cond_dis_expr_151;
wire  EXPR_cond_dis_expr_156;
wire  EXPR_SR_CDWT_scwait_47_CW_182_SELF_IS_UP_185;
wire  EXPR_SR_CDWT_scwait_47_CW_182_END_EXPR_186;
wire  EXPR_pseudo_init_expr_201;
wire  EXPR_node_logic_expr_203;
wire  EXPR_node_logic_expr_236;
wire  EXPR_cond_dis_expr_248;
wire [7:0]  EXPR_y_plus_9;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_61) begin
    if (SR_ST_seq_state_15_0_ST_76) begin
        REG_x_1[7:0] <= VAL_const_c_16[7:0];
    end
    if (SR_ST_seq_state_15_1_ST_80) begin
        REG_x_1[7:0] <= VAL_const_c_19[7:0];
    end
    if (SR_ST_seq_state_39_0_ST_165) begin
        REG_x_1[7:0] <= VAL_const_c_40[7:0];
    end
    if (SR_ST_seq_state_39_1_ST_169) begin
        REG_x_1[7:0] <= VAL_const_c_43[7:0];
    end
    if (SR_ST_seq_state_10_0_ST_218) begin
        REG_x_1[7:0] <= VAL_const_c_11[7:0];
    end
    if (SR_ST_seq_state_10_5_ST_222) begin
        REG_x_1[7:0] <= VAL_const_c_58[7:0];
    end
    if (WIRE_mrst_62) begin
        REG_x_1[7:0] <= VAL_x_reset_2[7:0];
    end
end

always @(posedge WIRE_clk_61) begin
    if (SR_ST_seq_state_22_0_ST_93) begin
        REG_y_3[7:0] <= VAL_const_c_23[7:0];
    end
    if (SR_ST_seq_state_28_0_ST_102) begin
        REG_y_3[7:0] <= EXPR_y_plus_9[7:0];
    end
    if (SR_ST_par_state_51_ST_210) begin
        REG_y_3[7:0] <= VAL_const_c_55[7:0];
    end
    if (WIRE_mrst_62) begin
        REG_y_3[7:0] <= VAL_y_reset_4[7:0];
    end
end

always @(posedge WIRE_clk_61) begin
    if (SR_ST_seq_state_31_0_ST_123) begin
        REG_z_5[7:0] <= VAL_const_c_32[7:0];
    end
    if (SR_ST_seq_state_31_1_ST_127) begin
        REG_z_5[7:0] <= VAL_const_c_35[7:0];
    end
    if (SR_ST_seq_state_46_1_ST_190) begin
        REG_z_5[7:0] <= VAL_const_c_48[7:0];
    end
    if (SR_ST_par_state_51_ST_210) begin
        REG_z_5[7:0] <= VAL_const_c_52[7:0];
    end
    if (WIRE_mrst_62) begin
        REG_z_5[7:0] <= VAL_z_reset_6[7:0];
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_start_ST_64 <= VAL_start_ST_UNSET_66;
    if (WIRE_mrst_62) begin
        SR_ST_start_ST_64 <= VAL_start_ST_SET_65;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_15_0_ST_76 <= VAL_seq_state_15_0_ST_UNSET_78;
    if (SR_ST_seq_state_10_0_ST_218) begin
        SR_ST_seq_state_15_0_ST_76 <= VAL_seq_state_15_0_ST_SET_77;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_15_0_ST_76 <= VAL_seq_state_15_0_ST_UNSET_78;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_15_1_ST_80 <= VAL_seq_state_15_1_ST_UNSET_82;
    if (SR_ST_seq_state_15_0_ST_76) begin
        SR_ST_seq_state_15_1_ST_80 <= VAL_seq_state_15_1_ST_SET_81;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_15_1_ST_80 <= VAL_seq_state_15_1_ST_UNSET_82;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_22_0_ST_93 <= VAL_seq_state_22_0_ST_UNSET_95;
    if (SR_ST_seq_state_10_0_ST_218) begin
        SR_ST_seq_state_22_0_ST_93 <= VAL_seq_state_22_0_ST_SET_94;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_22_0_ST_93 <= VAL_seq_state_22_0_ST_UNSET_95;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_28_0_ST_102 <= VAL_seq_state_28_0_ST_UNSET_104;
    if (EXPR_cond_dis_expr_116) begin
        SR_ST_seq_state_28_0_ST_102 <= VAL_seq_state_28_0_ST_SET_103;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_28_0_ST_102 <= VAL_seq_state_28_0_ST_UNSET_104;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_31_0_ST_123 <= VAL_seq_state_31_0_ST_UNSET_125;
    if (SR_ST_seq_state_15_1_ST_80) begin
        SR_ST_seq_state_31_0_ST_123 <= VAL_seq_state_31_0_ST_SET_124;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_31_0_ST_123 <= VAL_seq_state_31_0_ST_UNSET_125;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_31_1_ST_127 <= VAL_seq_state_31_1_ST_UNSET_129;
    if (SR_ST_seq_state_31_0_ST_123) begin
        SR_ST_seq_state_31_1_ST_127 <= VAL_seq_state_31_1_ST_SET_128;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_31_1_ST_127 <= VAL_seq_state_31_1_ST_UNSET_129;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_39_0_ST_165 <= VAL_seq_state_39_0_ST_UNSET_167;
    if (EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_146) begin
        SR_ST_seq_state_39_0_ST_165 <= VAL_seq_state_39_0_ST_SET_166;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_39_0_ST_165 <= VAL_seq_state_39_0_ST_UNSET_167;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_39_1_ST_169 <= VAL_seq_state_39_1_ST_UNSET_171;
    if (SR_ST_seq_state_39_0_ST_165) begin
        SR_ST_seq_state_39_1_ST_169 <= VAL_seq_state_39_1_ST_SET_170;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_39_1_ST_169 <= VAL_seq_state_39_1_ST_UNSET_171;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_46_1_ST_190 <= VAL_seq_state_46_1_ST_UNSET_192;
    if (EXPR_SR_CDWT_scwait_47_CW_182_END_EXPR_186) begin
        SR_ST_seq_state_46_1_ST_190 <= VAL_seq_state_46_1_ST_SET_191;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_46_1_ST_190 <= VAL_seq_state_46_1_ST_UNSET_192;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_par_state_51_ST_210 <= VAL_par_state_51_ST_UNSET_212;
    if (EXPR_pseudo_init_expr_201) begin
        SR_ST_par_state_51_ST_210 <= VAL_par_state_51_ST_SET_211;
    end
    if (WIRE_mrst_62) begin
        SR_ST_par_state_51_ST_210 <= VAL_par_state_51_ST_UNSET_212;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_10_0_ST_218 <= VAL_seq_state_10_0_ST_UNSET_220;
    if (EXPR_startExpr_68) begin
        SR_ST_seq_state_10_0_ST_218 <= VAL_seq_state_10_0_ST_SET_219;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_10_0_ST_218 <= VAL_seq_state_10_0_ST_UNSET_220;
    end
end

always @(posedge WIRE_clk_61) begin
    SR_ST_seq_state_10_5_ST_222 <= VAL_seq_state_10_5_ST_UNSET_224;
    if (SR_ST_par_state_51_ST_210) begin
        SR_ST_seq_state_10_5_ST_222 <= VAL_seq_state_10_5_ST_SET_223;
    end
    if (WIRE_mrst_62) begin
        SR_ST_seq_state_10_5_ST_222 <= VAL_seq_state_10_5_ST_UNSET_224;
    end
end

always @(posedge WIRE_clk_61) begin
    if (EXPR_cond_dis_expr_248) begin
        SR_CDWT_scwait_47_CW_182 <= VAL_SR_CDWT_scwait_47_CW_182_DOWN_STATE_184;
    end
    if (EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_146) begin
        SR_CDWT_scwait_47_CW_182 <= VAL_SR_CDWT_scwait_47_CW_182_UP_STATE_183;
    end
    if (WIRE_mrst_62) begin
        SR_CDWT_scwait_47_CW_182 <= VAL_SR_CDWT_scwait_47_CW_182_DOWN_STATE_184;
    end
end

always @(posedge WIRE_clk_61) begin
    if (EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_146) begin
        SR_SY_par_syn_26_SY_140[1:0] <= VAL_SR_SY_par_syn_26_SY_140_DOWN_FULL_143[1:0];
    end
    if (EXPR_cond_dis_expr_151) begin
        SR_SY_par_syn_26_SY_140[0:0] <= VAL_SR_SY_par_syn_26_SY_140_UP_STATE_141;
    end
    if (EXPR_cond_dis_expr_156) begin
        SR_SY_par_syn_26_SY_140[1:1] <= VAL_SR_SY_par_syn_26_SY_140_UP_STATE_141;
    end
    if (WIRE_mrst_62) begin
        SR_SY_par_syn_26_SY_140[1:0] <= VAL_SR_SY_par_syn_26_SY_140_DOWN_FULL_143[1:0];
    end
end

always @(*) begin
    WIRE_clk_61 <= clk;
end

always @(*) begin
    WIRE_mrst_62 <= mrst;
end

always @(*) begin
    WIRE_SR_SY_par_syn_26_SY_140_TEST_WIRE_144[1:0] <= VAL_WIRE_SR_SY_par_syn_26_SY_140_TEST_WIRE_144_DEFAULT_ZERO_276[1:0];
    if (EXPR_pseudo_init_expr_111) begin
        WIRE_SR_SY_par_syn_26_SY_140_TEST_WIRE_144[0:0] <= VAL_SR_SY_par_syn_26_SY_140_UP_STATE_141;
    end
    if (SR_ST_seq_state_31_1_ST_127) begin
        WIRE_SR_SY_par_syn_26_SY_140_TEST_WIRE_144[1:1] <= VAL_SR_SY_par_syn_26_SY_140_UP_STATE_141;
    end
end

always @(*) begin
    WIRE_c_7 <= VAL_WIRE_c_7_DEFAULT_ZERO_278;
    WIRE_c_7 <= c;
end

assign EXPR_startExpr_68 = SR_ST_start_ST_64 == VAL_upState_67;

assign EXPR_pseudo_init_expr_108 = EXPR_node_logic_expr_236;

assign EXPR_cwhile_not_cond_27_110 = ~WIRE_c_7;

assign EXPR_pseudo_init_expr_111 = EXPR_node_logic_expr_113;

assign EXPR_node_logic_expr_113 = EXPR_pseudo_init_expr_108 & EXPR_cwhile_not_cond_27_110;

assign EXPR_cond_dis_expr_116 = WIRE_c_7 & EXPR_pseudo_init_expr_108;

assign EXPR_SR_SY_par_syn_26_SY_140_OR_TEST_145 = SR_SY_par_syn_26_SY_140[1:0] | WIRE_SR_SY_par_syn_26_SY_140_TEST_WIRE_144[1:0];

assign EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_146 = EXPR_SR_SY_par_syn_26_SY_140_OR_TEST_145 == VAL_SR_SY_par_syn_26_SY_140_UP_FULL_142;

assign EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_INV_147 = ~EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_146;

assign EXPR_cond_dis_expr_151 = EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_INV_147 & EXPR_pseudo_init_expr_111;

assign EXPR_cond_dis_expr_156 = EXPR_SR_SY_par_syn_26_SY_140_END_EXPR_INV_147 & SR_ST_seq_state_31_1_ST_127;

assign EXPR_SR_CDWT_scwait_47_CW_182_SELF_IS_UP_185 = SR_CDWT_scwait_47_CW_182 == VAL_SR_CDWT_scwait_47_CW_182_UP_STATE_183;

assign EXPR_SR_CDWT_scwait_47_CW_182_END_EXPR_186 = SR_CDWT_scwait_47_CW_182 & WIRE_c_7;

assign EXPR_pseudo_init_expr_201 = EXPR_node_logic_expr_203;

assign EXPR_node_logic_expr_203 = SR_ST_seq_state_39_1_ST_169 | SR_ST_seq_state_46_1_ST_190;

assign EXPR_node_logic_expr_236 = SR_ST_seq_state_28_0_ST_102 | SR_ST_seq_state_15_1_ST_80;

assign EXPR_cond_dis_expr_248 = WIRE_c_7 & EXPR_SR_CDWT_scwait_47_CW_182_END_EXPR_186;

assign EXPR_y_plus_9 = REG_y_3 + VAL_y_plus_c_8;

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


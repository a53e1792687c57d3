////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r0_7;
reg  [7:0]  REG_r1_8;
reg  [7:0]  REG_r2_9;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_58;
reg   SR_ST_zync_state_27_ST_72;
reg   SR_ST_seq_state_22_0_ST_85;
reg   SR_ST_pip_wait4syn_21_ST_101;
reg   SR_ST_zync_state_39_ST_125;
reg   SR_ST_seq_state_34_0_ST_138;
reg   SR_ST_pip_wait4syn_33_ST_154;
reg   SR_ST_zync_state_51_ST_178;
reg   SR_ST_seq_state_46_0_ST_191;
reg   SR_ST_pip_wait4syn_45_ST_207;
reg   SR_ST_pip_back_21_ST_261;
reg   SR_ST_pip_back_33_ST_272;
reg   SR_ST_pip_back_45_ST_283;
    // ---- WIRE declarations ----
reg   WIRE_arb0_MREQ_2;
reg   WIRE_arb1_MREQ_4;
reg   WIRE_arb2_MREQ_6;
reg   WIRE_arb0_ACK0_20;
reg   WIRE_arb1_REQ0_25;
reg   WIRE_arb1_ACK0_26;
reg   WIRE_arb1_REQ1_31;
reg   WIRE_arb1_ACK1_32;
reg   WIRE_arb2_REQ0_37;
reg   WIRE_arb2_ACK0_38;
reg   WIRE_arb2_REQ1_43;
reg   WIRE_arb2_ACK1_44;
reg   WIRE_arb0_REQ1_49;
reg   WIRE_arb0_ACK1_50;
reg   WIRE_clk_55;
reg   WIRE_mrst_56;
    // ---- VAL declarations ----
wire  VAL_arb0_REQ0_19 = 1'b1;
wire  VAL_start_ST_SET_59 = 1'b1;
wire  VAL_start_ST_UNSET_60 = 1'b0;
wire  VAL_upState_61 = 1'b1;
wire  VAL_zync_state_27_ST_SET_73 = 1'b1;
wire  VAL_zync_state_27_ST_UNSET_74 = 1'b0;
wire  VAL_seq_state_22_0_ST_SET_86 = 1'b1;
wire  VAL_seq_state_22_0_ST_UNSET_87 = 1'b0;
wire  VAL_pip_wait4syn_21_ST_SET_102 = 1'b1;
wire  VAL_pip_wait4syn_21_ST_UNSET_103 = 1'b0;
wire  VAL_pip_zero_21_106 = 1'b0;
wire  VAL_zync_state_39_ST_SET_126 = 1'b1;
wire  VAL_zync_state_39_ST_UNSET_127 = 1'b0;
wire  VAL_seq_state_34_0_ST_SET_139 = 1'b1;
wire  VAL_seq_state_34_0_ST_UNSET_140 = 1'b0;
wire  VAL_pip_wait4syn_33_ST_SET_155 = 1'b1;
wire  VAL_pip_wait4syn_33_ST_UNSET_156 = 1'b0;
wire  VAL_pip_zero_33_159 = 1'b0;
wire  VAL_zync_state_51_ST_SET_179 = 1'b1;
wire  VAL_zync_state_51_ST_UNSET_180 = 1'b0;
wire  VAL_seq_state_46_0_ST_SET_192 = 1'b1;
wire  VAL_seq_state_46_0_ST_UNSET_193 = 1'b0;
wire  VAL_pip_wait4syn_45_ST_SET_208 = 1'b1;
wire  VAL_pip_wait4syn_45_ST_UNSET_209 = 1'b0;
wire  VAL_pip_zero_45_212 = 1'b0;
wire  VAL_WIRE_arb0_MREQ_2_DEFAULT_ZERO_232 = 1'b0;
wire  VAL_WIRE_arb1_MREQ_4_DEFAULT_ZERO_234 = 1'b0;
wire  VAL_WIRE_arb2_MREQ_6_DEFAULT_ZERO_236 = 1'b0;
wire  VAL_WIRE_arb0_ACK0_20_DEFAULT_ZERO_238 = 1'b0;
wire  VAL_WIRE_arb1_REQ0_25_DEFAULT_ZERO_240 = 1'b0;
wire  VAL_WIRE_arb1_ACK0_26_DEFAULT_ZERO_242 = 1'b0;
wire  VAL_WIRE_arb1_REQ1_31_DEFAULT_ZERO_244 = 1'b0;
wire  VAL_WIRE_arb1_ACK1_32_DEFAULT_ZERO_246 = 1'b0;
wire  VAL_WIRE_arb2_REQ0_37_DEFAULT_ZERO_248 = 1'b0;
wire  VAL_WIRE_arb2_ACK0_38_DEFAULT_ZERO_250 = 1'b0;
wire  VAL_WIRE_arb2_REQ1_43_DEFAULT_ZERO_252 = 1'b0;
wire  VAL_WIRE_arb2_ACK1_44_DEFAULT_ZERO_254 = 1'b0;
wire  VAL_WIRE_arb0_REQ1_49_DEFAULT_ZERO_256 = 1'b0;
wire  VAL_WIRE_arb0_ACK1_50_DEFAULT_ZERO_258 = 1'b0;
wire  VAL_pip_back_21_ST_SET_262 = 1'b1;
wire  VAL_pip_back_21_ST_UNSET_263 = 1'b0;
wire  VAL_pip_back_33_ST_SET_273 = 1'b1;
wire  VAL_pip_back_33_ST_UNSET_274 = 1'b0;
wire  VAL_pip_back_45_ST_SET_284 = 1'b1;
wire  VAL_pip_back_45_ST_UNSET_285 = 1'b0;
wire [7:0]  VAL_inc0_c_10 = 8'h1;
wire [7:0]  VAL_inc1_c_12 = 8'h1;
wire [7:0]  VAL_inc2_c_14 = 8'h1;
wire [7:0]  VAL_z0_16 = 8'h0;
wire [7:0]  VAL_z1_17 = 8'h0;
wire [7:0]  VAL_z2_18 = 8'h0;
wire [7:0]  VAL_const_c_28 = 8'h0;
wire [7:0]  VAL_const_c_40 = 8'h0;
wire [7:0]  VAL_const_c_52 = 8'h0;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_62;
wire  EXPR_zync_no_grant_27_76;
wire  EXPR_node_logic_expr_77;
wire  EXPR_pseudo_init_expr_79;
wire  EXPR_node_logic_expr_81;
wire  EXPR_cond_dis_expr_91;
wire  EXPR_pip_no_mreq_21_99;
wire  EXPR_pseudo_init_expr_104;
wire  EXPR_cond_dis_expr_110;
wire  EXPR_cond_dis_expr_116;
wire  EXPR_zync_no_grant_39_129;
wire  EXPR_node_logic_expr_130;
wire  EXPR_pseudo_init_expr_132;
wire  EXPR_node_logic_expr_134;
wire  EXPR_cond_dis_expr_144;
wire  EXPR_pip_no_mreq_33_152;
wire  EXPR_pseudo_init_expr_157;
wire  EXPR_cond_dis_expr_163;
wire  EXPR_cond_dis_expr_169;
wire  EXPR_zync_no_grant_51_182;
wire  EXPR_node_logic_expr_183;
wire  EXPR_pseudo_init_expr_185;
wire  EXPR_node_logic_expr_187;
wire  EXPR_cond_dis_expr_197;
wire  EXPR_pip_no_mreq_45_205;
wire  EXPR_pseudo_init_expr_210;
wire  EXPR_cond_dis_expr_216;
wire  EXPR_cond_dis_expr_222;
wire  EXPR_node_logic_expr_269;
wire  EXPR_node_logic_expr_270;
wire  EXPR_node_logic_expr_280;
wire  EXPR_node_logic_expr_281;
wire  EXPR_node_logic_expr_291;
wire  EXPR_node_logic_expr_292;
wire  EXPR_node_logic_expr_293;
wire  EXPR_arb_ack_mack_295;
wire  EXPR_arb_ack_mack_297;
wire  EXPR_arb_same_inv_298;
wire  EXPR_arb_ack_same_299;
wire  EXPR_node_logic_expr_301;
wire  EXPR_arb_ack_mack_303;
wire  EXPR_arb_ack_mack_305;
wire  EXPR_arb_same_inv_306;
wire  EXPR_arb_ack_same_307;
wire  EXPR_node_logic_expr_309;
wire  EXPR_arb_ack_mack_311;
wire  EXPR_arb_ack_mack_313;
wire  EXPR_arb_same_inv_314;
wire  EXPR_arb_ack_same_315;
wire [7:0]  EXPR_inc0_11;
wire [7:0]  EXPR_inc1_13;
wire [7:0]  EXPR_inc2_15;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_55) begin
    if (EXPR_node_logic_expr_77) begin
        REG_r0_7[7:0] <= VAL_const_c_28[7:0];
    end
    if (SR_ST_seq_state_22_0_ST_85) begin
        REG_r0_7[7:0] <= EXPR_inc0_11[7:0];
    end
    if (WIRE_mrst_56) begin
        REG_r0_7[7:0] <= VAL_z0_16[7:0];
    end
end

always @(posedge WIRE_clk_55) begin
    if (EXPR_node_logic_expr_130) begin
        REG_r1_8[7:0] <= VAL_const_c_40[7:0];
    end
    if (SR_ST_seq_state_34_0_ST_138) begin
        REG_r1_8[7:0] <= EXPR_inc1_13[7:0];
    end
    if (WIRE_mrst_56) begin
        REG_r1_8[7:0] <= VAL_z1_17[7:0];
    end
end

always @(posedge WIRE_clk_55) begin
    if (EXPR_node_logic_expr_183) begin
        REG_r2_9[7:0] <= VAL_const_c_52[7:0];
    end
    if (SR_ST_seq_state_46_0_ST_191) begin
        REG_r2_9[7:0] <= EXPR_inc2_15[7:0];
    end
    if (WIRE_mrst_56) begin
        REG_r2_9[7:0] <= VAL_z2_18[7:0];
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_start_ST_58 <= VAL_start_ST_UNSET_60;
    if (WIRE_mrst_56) begin
        SR_ST_start_ST_58 <= VAL_start_ST_SET_59;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_zync_state_27_ST_72 <= VAL_zync_state_27_ST_UNSET_74;
    if (EXPR_cond_dis_expr_91) begin
        SR_ST_zync_state_27_ST_72 <= VAL_zync_state_27_ST_SET_73;
    end
    if (SR_ST_seq_state_22_0_ST_85) begin
        SR_ST_zync_state_27_ST_72 <= VAL_zync_state_27_ST_SET_73;
    end
    if (WIRE_mrst_56) begin
        SR_ST_zync_state_27_ST_72 <= VAL_zync_state_27_ST_UNSET_74;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_seq_state_22_0_ST_85 <= VAL_seq_state_22_0_ST_UNSET_87;
    if (EXPR_cond_dis_expr_116) begin
        SR_ST_seq_state_22_0_ST_85 <= VAL_seq_state_22_0_ST_SET_86;
    end
    if (WIRE_mrst_56) begin
        SR_ST_seq_state_22_0_ST_85 <= VAL_seq_state_22_0_ST_UNSET_87;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_pip_wait4syn_21_ST_101 <= VAL_pip_wait4syn_21_ST_UNSET_103;
    if (EXPR_cond_dis_expr_110) begin
        SR_ST_pip_wait4syn_21_ST_101 <= VAL_pip_wait4syn_21_ST_SET_102;
    end
    if (WIRE_mrst_56) begin
        SR_ST_pip_wait4syn_21_ST_101 <= VAL_pip_wait4syn_21_ST_UNSET_103;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_zync_state_39_ST_125 <= VAL_zync_state_39_ST_UNSET_127;
    if (EXPR_cond_dis_expr_144) begin
        SR_ST_zync_state_39_ST_125 <= VAL_zync_state_39_ST_SET_126;
    end
    if (SR_ST_seq_state_34_0_ST_138) begin
        SR_ST_zync_state_39_ST_125 <= VAL_zync_state_39_ST_SET_126;
    end
    if (WIRE_mrst_56) begin
        SR_ST_zync_state_39_ST_125 <= VAL_zync_state_39_ST_UNSET_127;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_seq_state_34_0_ST_138 <= VAL_seq_state_34_0_ST_UNSET_140;
    if (EXPR_cond_dis_expr_169) begin
        SR_ST_seq_state_34_0_ST_138 <= VAL_seq_state_34_0_ST_SET_139;
    end
    if (WIRE_mrst_56) begin
        SR_ST_seq_state_34_0_ST_138 <= VAL_seq_state_34_0_ST_UNSET_140;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_pip_wait4syn_33_ST_154 <= VAL_pip_wait4syn_33_ST_UNSET_156;
    if (EXPR_cond_dis_expr_163) begin
        SR_ST_pip_wait4syn_33_ST_154 <= VAL_pip_wait4syn_33_ST_SET_155;
    end
    if (WIRE_mrst_56) begin
        SR_ST_pip_wait4syn_33_ST_154 <= VAL_pip_wait4syn_33_ST_UNSET_156;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_zync_state_51_ST_178 <= VAL_zync_state_51_ST_UNSET_180;
    if (EXPR_cond_dis_expr_197) begin
        SR_ST_zync_state_51_ST_178 <= VAL_zync_state_51_ST_SET_179;
    end
    if (SR_ST_seq_state_46_0_ST_191) begin
        SR_ST_zync_state_51_ST_178 <= VAL_zync_state_51_ST_SET_179;
    end
    if (WIRE_mrst_56) begin
        SR_ST_zync_state_51_ST_178 <= VAL_zync_state_51_ST_UNSET_180;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_seq_state_46_0_ST_191 <= VAL_seq_state_46_0_ST_UNSET_193;
    if (EXPR_cond_dis_expr_222) begin
        SR_ST_seq_state_46_0_ST_191 <= VAL_seq_state_46_0_ST_SET_192;
    end
    if (WIRE_mrst_56) begin
        SR_ST_seq_state_46_0_ST_191 <= VAL_seq_state_46_0_ST_UNSET_193;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_pip_wait4syn_45_ST_207 <= VAL_pip_wait4syn_45_ST_UNSET_209;
    if (EXPR_cond_dis_expr_216) begin
        SR_ST_pip_wait4syn_45_ST_207 <= VAL_pip_wait4syn_45_ST_SET_208;
    end
    if (WIRE_mrst_56) begin
        SR_ST_pip_wait4syn_45_ST_207 <= VAL_pip_wait4syn_45_ST_UNSET_209;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_pip_back_21_ST_261 <= VAL_pip_back_21_ST_UNSET_263;
    if (EXPR_pseudo_init_expr_79) begin
        SR_ST_pip_back_21_ST_261 <= VAL_pip_back_21_ST_SET_262;
    end
    if (WIRE_mrst_56) begin
        SR_ST_pip_back_21_ST_261 <= VAL_pip_back_21_ST_UNSET_263;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_pip_back_33_ST_272 <= VAL_pip_back_33_ST_UNSET_274;
    if (EXPR_pseudo_init_expr_132) begin
        SR_ST_pip_back_33_ST_272 <= VAL_pip_back_33_ST_SET_273;
    end
    if (WIRE_mrst_56) begin
        SR_ST_pip_back_33_ST_272 <= VAL_pip_back_33_ST_UNSET_274;
    end
end

always @(posedge WIRE_clk_55) begin
    SR_ST_pip_back_45_ST_283 <= VAL_pip_back_45_ST_UNSET_285;
    if (EXPR_pseudo_init_expr_185) begin
        SR_ST_pip_back_45_ST_283 <= VAL_pip_back_45_ST_SET_284;
    end
    if (WIRE_mrst_56) begin
        SR_ST_pip_back_45_ST_283 <= VAL_pip_back_45_ST_UNSET_285;
    end
end

always @(*) begin
    WIRE_arb0_MREQ_2 <= VAL_WIRE_arb0_MREQ_2_DEFAULT_ZERO_232;
    WIRE_arb0_MREQ_2 <= EXPR_node_logic_expr_293;
end

always @(*) begin
    WIRE_arb1_MREQ_4 <= VAL_WIRE_arb1_MREQ_4_DEFAULT_ZERO_234;
    WIRE_arb1_MREQ_4 <= EXPR_node_logic_expr_301;
end

always @(*) begin
    WIRE_arb2_MREQ_6 <= VAL_WIRE_arb2_MREQ_6_DEFAULT_ZERO_236;
    WIRE_arb2_MREQ_6 <= EXPR_node_logic_expr_309;
end

always @(*) begin
    WIRE_arb0_ACK0_20 <= VAL_WIRE_arb0_ACK0_20_DEFAULT_ZERO_238;
    WIRE_arb0_ACK0_20 <= EXPR_arb_ack_mack_295;
end

always @(*) begin
    WIRE_arb1_REQ0_25 <= VAL_WIRE_arb1_REQ0_25_DEFAULT_ZERO_240;
    WIRE_arb1_REQ0_25 <= SR_ST_zync_state_27_ST_72;
end

always @(*) begin
    WIRE_arb1_ACK0_26 <= VAL_WIRE_arb1_ACK0_26_DEFAULT_ZERO_242;
    WIRE_arb1_ACK0_26 <= EXPR_arb_ack_mack_303;
end

always @(*) begin
    WIRE_arb1_REQ1_31 <= VAL_WIRE_arb1_REQ1_31_DEFAULT_ZERO_244;
end

always @(*) begin
    WIRE_arb1_ACK1_32 <= VAL_WIRE_arb1_ACK1_32_DEFAULT_ZERO_246;
    WIRE_arb1_ACK1_32 <= EXPR_arb_ack_same_307;
end

always @(*) begin
    WIRE_arb2_REQ0_37 <= VAL_WIRE_arb2_REQ0_37_DEFAULT_ZERO_248;
    WIRE_arb2_REQ0_37 <= SR_ST_zync_state_39_ST_125;
end

always @(*) begin
    WIRE_arb2_ACK0_38 <= VAL_WIRE_arb2_ACK0_38_DEFAULT_ZERO_250;
    WIRE_arb2_ACK0_38 <= EXPR_arb_ack_mack_311;
end

always @(*) begin
    WIRE_arb2_REQ1_43 <= VAL_WIRE_arb2_REQ1_43_DEFAULT_ZERO_252;
end

always @(*) begin
    WIRE_arb2_ACK1_44 <= VAL_WIRE_arb2_ACK1_44_DEFAULT_ZERO_254;
    WIRE_arb2_ACK1_44 <= EXPR_arb_ack_same_315;
end

always @(*) begin
    WIRE_arb0_REQ1_49 <= VAL_WIRE_arb0_REQ1_49_DEFAULT_ZERO_256;
    WIRE_arb0_REQ1_49 <= SR_ST_zync_state_51_ST_178;
end

always @(*) begin
    WIRE_arb0_ACK1_50 <= VAL_WIRE_arb0_ACK1_50_DEFAULT_ZERO_258;
    WIRE_arb0_ACK1_50 <= EXPR_arb_ack_same_299;
end

always @(*) begin
    WIRE_clk_55 <= clk;
end

always @(*) begin
    WIRE_mrst_56 <= mrst;
end

assign EXPR_startExpr_62 = SR_ST_start_ST_58 == VAL_upState_61;

assign EXPR_zync_no_grant_27_76 = ~WIRE_arb1_ACK0_26;

assign EXPR_node_logic_expr_77 = WIRE_arb1_ACK0_26 & SR_ST_zync_state_27_ST_72;

assign EXPR_pseudo_init_expr_79 = EXPR_node_logic_expr_81;

assign EXPR_node_logic_expr_81 = SR_ST_zync_state_27_ST_72 & WIRE_arb1_ACK0_26;

assign EXPR_cond_dis_expr_91 = EXPR_zync_no_grant_27_76 & SR_ST_zync_state_27_ST_72;

assign EXPR_pip_no_mreq_21_99 = ~WIRE_arb0_MREQ_2;

assign EXPR_pseudo_init_expr_104 = EXPR_node_logic_expr_270;

assign EXPR_cond_dis_expr_110 = EXPR_pip_no_mreq_21_99 & EXPR_pseudo_init_expr_104;

assign EXPR_cond_dis_expr_116 = WIRE_arb0_MREQ_2 & EXPR_pseudo_init_expr_104;

assign EXPR_zync_no_grant_39_129 = ~WIRE_arb2_ACK0_38;

assign EXPR_node_logic_expr_130 = WIRE_arb2_ACK0_38 & SR_ST_zync_state_39_ST_125;

assign EXPR_pseudo_init_expr_132 = EXPR_node_logic_expr_134;

assign EXPR_node_logic_expr_134 = SR_ST_zync_state_39_ST_125 & WIRE_arb2_ACK0_38;

assign EXPR_cond_dis_expr_144 = EXPR_zync_no_grant_39_129 & SR_ST_zync_state_39_ST_125;

assign EXPR_pip_no_mreq_33_152 = ~WIRE_arb1_MREQ_4;

assign EXPR_pseudo_init_expr_157 = EXPR_node_logic_expr_281;

assign EXPR_cond_dis_expr_163 = EXPR_pip_no_mreq_33_152 & EXPR_pseudo_init_expr_157;

assign EXPR_cond_dis_expr_169 = WIRE_arb1_MREQ_4 & EXPR_pseudo_init_expr_157;

assign EXPR_zync_no_grant_51_182 = ~WIRE_arb0_ACK1_50;

assign EXPR_node_logic_expr_183 = WIRE_arb0_ACK1_50 & SR_ST_zync_state_51_ST_178;

assign EXPR_pseudo_init_expr_185 = EXPR_node_logic_expr_187;

assign EXPR_node_logic_expr_187 = SR_ST_zync_state_51_ST_178 & WIRE_arb0_ACK1_50;

assign EXPR_cond_dis_expr_197 = EXPR_zync_no_grant_51_182 & SR_ST_zync_state_51_ST_178;

assign EXPR_pip_no_mreq_45_205 = ~WIRE_arb2_MREQ_6;

assign EXPR_pseudo_init_expr_210 = EXPR_node_logic_expr_292;

assign EXPR_cond_dis_expr_216 = EXPR_pip_no_mreq_45_205 & EXPR_pseudo_init_expr_210;

assign EXPR_cond_dis_expr_222 = WIRE_arb2_MREQ_6 & EXPR_pseudo_init_expr_210;

assign EXPR_node_logic_expr_269 = SR_ST_pip_back_21_ST_261 | SR_ST_pip_wait4syn_21_ST_101;

assign EXPR_node_logic_expr_270 = EXPR_node_logic_expr_269 | EXPR_startExpr_62;

assign EXPR_node_logic_expr_280 = SR_ST_pip_back_33_ST_272 | SR_ST_pip_wait4syn_33_ST_154;

assign EXPR_node_logic_expr_281 = EXPR_node_logic_expr_280 | EXPR_startExpr_62;

assign EXPR_node_logic_expr_291 = SR_ST_pip_back_45_ST_283 | SR_ST_pip_wait4syn_45_ST_207;

assign EXPR_node_logic_expr_292 = EXPR_node_logic_expr_291 | EXPR_startExpr_62;

assign EXPR_node_logic_expr_293 = VAL_arb0_REQ0_19 | WIRE_arb0_REQ1_49;

assign EXPR_arb_ack_mack_295 = VAL_arb0_REQ0_19 & EXPR_pseudo_init_expr_104;

assign EXPR_arb_ack_mack_297 = WIRE_arb0_REQ1_49 & EXPR_pseudo_init_expr_104;

assign EXPR_arb_same_inv_298 = ~VAL_arb0_REQ0_19;

assign EXPR_arb_ack_same_299 = EXPR_arb_ack_mack_297 & EXPR_arb_same_inv_298;

assign EXPR_node_logic_expr_301 = WIRE_arb1_REQ0_25 | WIRE_arb1_REQ1_31;

assign EXPR_arb_ack_mack_303 = WIRE_arb1_REQ0_25 & EXPR_pseudo_init_expr_157;

assign EXPR_arb_ack_mack_305 = WIRE_arb1_REQ1_31 & EXPR_pseudo_init_expr_157;

assign EXPR_arb_same_inv_306 = ~WIRE_arb1_REQ0_25;

assign EXPR_arb_ack_same_307 = EXPR_arb_ack_mack_305 & EXPR_arb_same_inv_306;

assign EXPR_node_logic_expr_309 = WIRE_arb2_REQ0_37 | WIRE_arb2_REQ1_43;

assign EXPR_arb_ack_mack_311 = WIRE_arb2_REQ0_37 & EXPR_pseudo_init_expr_210;

assign EXPR_arb_ack_mack_313 = WIRE_arb2_REQ1_43 & EXPR_pseudo_init_expr_210;

assign EXPR_arb_same_inv_314 = ~WIRE_arb2_REQ0_37;

assign EXPR_arb_ack_same_315 = EXPR_arb_ack_mack_313 & EXPR_arb_same_inv_314;

assign EXPR_inc0_11 = REG_r0_7 + VAL_inc0_c_10;

assign EXPR_inc1_13 = REG_r1_8 + VAL_inc1_c_12;

assign EXPR_inc2_15 = REG_r2_9 + VAL_inc2_c_14;

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


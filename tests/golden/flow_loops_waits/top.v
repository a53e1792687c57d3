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
reg   SR_ST_start_ST_55;
reg   SR_ST_seq_state_19_0_ST_67;
reg   SR_ST_seq_state_23_0_ST_88;
reg   SR_ST_swhile_cond_22_ST_95;
reg   SR_ST_seq_state_27_0_ST_111;
reg   SR_ST_seq_state_27_1_ST_115;
reg   SR_ST_seq_state_34_0_ST_134;
reg   SR_ST_seq_state_34_1_ST_138;
reg   SR_ST_seq_state_43_0_ST_178;
reg   SR_ST_seq_state_17_8_ST_270;
    // ---- SR_CDWT declarations ----
reg   SR_CDWT_scwait_46_CW_236;
    // ---- SR_CYWT declarations ----
reg  [3:0]  SR_CYWT_sywait_47_CY_244;
reg  [1:0]  SR_CYWT_sywait_48_CY_257;
    // ---- CNT_REG declarations ----
reg  [1:0]  CNT_REG_cloop_cnt_33_CNT_151;
reg   CNT_REG_cloop_cnt_42_CNT_185;
reg   CNT_REG_cloop_cnt_41_CNT_212;
    // ---- WIRE declarations ----
reg   WIRE_clk_52;
reg   WIRE_mrst_53;
reg   WIRE_c_7;
reg   WIRE_d_8;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_56 = 1'b1;
wire  VAL_start_ST_UNSET_57 = 1'b0;
wire  VAL_upState_58 = 1'b1;
wire  VAL_seq_state_19_0_ST_SET_68 = 1'b1;
wire  VAL_seq_state_19_0_ST_UNSET_69 = 1'b0;
wire  VAL_seq_state_23_0_ST_SET_89 = 1'b1;
wire  VAL_seq_state_23_0_ST_UNSET_90 = 1'b0;
wire  VAL_swhile_cond_22_ST_SET_96 = 1'b1;
wire  VAL_swhile_cond_22_ST_UNSET_97 = 1'b0;
wire  VAL_seq_state_27_0_ST_SET_112 = 1'b1;
wire  VAL_seq_state_27_0_ST_UNSET_113 = 1'b0;
wire  VAL_seq_state_27_1_ST_SET_116 = 1'b1;
wire  VAL_seq_state_27_1_ST_UNSET_117 = 1'b0;
wire  VAL_seq_state_34_0_ST_SET_135 = 1'b1;
wire  VAL_seq_state_34_0_ST_UNSET_136 = 1'b0;
wire  VAL_seq_state_34_1_ST_SET_139 = 1'b1;
wire  VAL_seq_state_34_1_ST_UNSET_140 = 1'b0;
wire [1:0]  VAL_CNT_REG_cloop_cnt_33_CNT_151_LAST_CYCLE_152 = 2'h2;
wire [1:0]  VAL_CNT_REG_cloop_cnt_33_CNT_151_ZERO_153 = 2'h0;
wire [1:0]  VAL_CNT_REG_cloop_cnt_33_CNT_151_INC_VAL_155 = 2'h1;
wire  VAL_seq_state_43_0_ST_SET_179 = 1'b1;
wire  VAL_seq_state_43_0_ST_UNSET_180 = 1'b0;
wire  VAL_CNT_REG_cloop_cnt_42_CNT_185_LAST_CYCLE_186 = 1'b1;
wire  VAL_CNT_REG_cloop_cnt_42_CNT_185_ZERO_187 = 1'b0;
wire  VAL_CNT_REG_cloop_cnt_42_CNT_185_INC_VAL_189 = 1'b1;
wire  VAL_CNT_REG_cloop_cnt_41_CNT_212_LAST_CYCLE_213 = 1'b1;
wire  VAL_CNT_REG_cloop_cnt_41_CNT_212_ZERO_214 = 1'b0;
wire  VAL_CNT_REG_cloop_cnt_41_CNT_212_INC_VAL_216 = 1'b1;
wire  VAL_SR_CDWT_scwait_46_CW_236_UP_STATE_237 = 1'b1;
wire  VAL_SR_CDWT_scwait_46_CW_236_DOWN_STATE_238 = 1'b0;
wire [3:0]  VAL_SR_CYWT_sywait_47_CY_244_IDLE_CNT_245 = 4'h0;
wire [3:0]  VAL_SR_CYWT_sywait_47_CY_244_START_CNT_246 = 4'h3;
wire [3:0]  VAL_SR_CYWT_sywait_47_CY_244_INC_STEP_247 = 4'h2;
wire [3:0]  VAL_SR_CYWT_sywait_47_CY_244_END_FULL_248 = 4'h9;
wire [1:0]  VAL_SR_CYWT_sywait_48_CY_257_IDLE_CNT_258 = 2'h0;
wire [1:0]  VAL_SR_CYWT_sywait_48_CY_257_START_CNT_259 = 2'h3;
wire [1:0]  VAL_SR_CYWT_sywait_48_CY_257_INC_STEP_260 = 2'h2;
wire [1:0]  VAL_SR_CYWT_sywait_48_CY_257_END_FULL_261 = 2'h3;
wire  VAL_seq_state_17_8_ST_SET_271 = 1'b1;
wire  VAL_seq_state_17_8_ST_UNSET_272 = 1'b0;
wire  VAL_WIRE_c_7_DEFAULT_ZERO_338 = 1'b0;
wire  VAL_WIRE_d_8_DEFAULT_ZERO_340 = 1'b0;
wire [7:0]  VAL_x_reset_2 = 8'h0;
wire [7:0]  VAL_y_reset_4 = 8'h0;
wire [7:0]  VAL_z_reset_6 = 8'h0;
wire [7:0]  VAL_x_plus_c_9 = 8'h1;
wire [7:0]  VAL_y_plus_c_11 = 8'h1;
wire [7:0]  VAL_z_plus_c_13 = 8'h1;
wire  VAL_always_always_15 = 1'b1;
wire [7:0]  VAL_const_c_28 = 8'h0;
wire [7:0]  VAL_const_c_35 = 8'h1;
wire [7:0]  VAL_const_c_38 = 8'h0;
wire [7:0]  VAL_const_c_49 = 8'h7;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_59;
wire  EXPR_pseudo_init_expr_73;
wire  EXPR_cwhile_not_cond_18_75;
wire  EXPR_pseudo_init_expr_76;
wire  EXPR_node_logic_expr_78;
wire  EXPR_cond_dis_expr_81;
wire  EXPR_cwhile_not_cond_22_98;
wire  EXPR_pseudo_init_expr_99;
wire  EXPR_node_logic_expr_101;
wire  EXPR_cond_dis_expr_104;
wire  EXPR_dowhile_not_cond_26_127;
wire  EXPR_pseudo_init_expr_128;
wire  EXPR_node_logic_expr_130;
wire  EXPR_CNT_REG_cloop_cnt_33_CNT_151_AT_LAST_154;
wire [1:0]  EXPR_CNT_REG_cloop_cnt_33_CNT_151_INC_156;
wire  EXPR_cond_dis_expr_160;
wire  EXPR_pseudo_init_expr_164;
wire  EXPR_cloop_not_last_33_166;
wire  EXPR_pseudo_init_expr_167;
wire  EXPR_node_logic_expr_169;
wire  EXPR_CNT_REG_cloop_cnt_42_CNT_185_AT_LAST_188;
wire  EXPR_CNT_REG_cloop_cnt_42_CNT_185_INC_190;
wire  EXPR_cond_dis_expr_194;
wire  EXPR_pseudo_init_expr_198;
wire  EXPR_cloop_not_last_42_200;
wire  EXPR_pseudo_init_expr_201;
wire  EXPR_node_logic_expr_203;
wire  EXPR_CNT_REG_cloop_cnt_41_CNT_212_AT_LAST_215;
wire  EXPR_CNT_REG_cloop_cnt_41_CNT_212_INC_217;
wire  EXPR_cond_dis_expr_221;
wire  EXPR_pseudo_init_expr_225;
wire  EXPR_cloop_not_last_41_227;
wire  EXPR_pseudo_init_expr_228;
wire  EXPR_node_logic_expr_230;
wire  EXPR_node_logic_expr_231;
wire  EXPR_node_logic_expr_232;
wire  EXPR_SR_CDWT_scwait_46_CW_236_SELF_IS_UP_239;
wire  EXPR_SR_CDWT_scwait_46_CW_236_END_EXPR_240;
wire  EXPR_SR_CYWT_sywait_47_CY_244_IS_ACTIVE_249;
wire  EXPR_SR_CYWT_sywait_47_CY_244_IS_END_250;
wire  EXPR_SR_CYWT_sywait_47_CY_244_IS_NOT_END_251;
wire  EXPR_SR_CYWT_sywait_47_CY_244_INC_COND_252;
wire [3:0]  EXPR_SR_CYWT_sywait_47_CY_244_INC_EXPR_253;
wire  EXPR_SR_CYWT_sywait_48_CY_257_IS_ACTIVE_262;
wire  EXPR_SR_CYWT_sywait_48_CY_257_IS_END_263;
wire  EXPR_SR_CYWT_sywait_48_CY_257_IS_NOT_END_264;
wire  EXPR_SR_CYWT_sywait_48_CY_257_INC_COND_265;
wire [1:0]  EXPR_SR_CYWT_sywait_48_CY_257_INC_EXPR_266;
wire  EXPR_cond_dis_expr_282;
wire  EXPR_node_logic_expr_288;
wire  EXPR_node_logic_expr_289;
wire  EXPR_node_logic_expr_290;
wire  EXPR_node_logic_expr_291;
wire  EXPR_cond_dis_expr_293;
wire  EXPR_pseudo_init_expr_323;
wire  EXPR_cwhile_not_cond_16_325;
wire  EXPR_pseudo_init_expr_326;
wire  EXPR_node_logic_expr_328;
wire  EXPR_node_logic_expr_329;
wire  EXPR_node_logic_expr_330;
wire  EXPR_node_logic_expr_331;
wire [7:0]  EXPR_x_plus_10;
wire [7:0]  EXPR_y_plus_12;
wire [7:0]  EXPR_z_plus_14;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_52) begin
    if (SR_ST_seq_state_19_0_ST_67) begin
        REG_x_1[7:0] <= EXPR_x_plus_10[7:0];
    end
    if (SR_ST_seq_state_27_0_ST_111) begin
        REG_x_1[7:0] <= VAL_const_c_28[7:0];
    end
    if (SR_ST_seq_state_17_8_ST_270) begin
        REG_x_1[7:0] <= VAL_const_c_49[7:0];
    end
    if (WIRE_mrst_53) begin
        REG_x_1[7:0] <= VAL_x_reset_2[7:0];
    end
end

always @(posedge WIRE_clk_52) begin
    if (SR_ST_seq_state_23_0_ST_88) begin
        REG_y_3[7:0] <= EXPR_y_plus_12[7:0];
    end
    if (SR_ST_seq_state_34_0_ST_134) begin
        REG_y_3[7:0] <= VAL_const_c_35[7:0];
    end
    if (SR_ST_seq_state_34_1_ST_138) begin
        REG_y_3[7:0] <= VAL_const_c_38[7:0];
    end
    if (WIRE_mrst_53) begin
        REG_y_3[7:0] <= VAL_y_reset_4[7:0];
    end
end

always @(posedge WIRE_clk_52) begin
    if (SR_ST_seq_state_27_1_ST_115) begin
        REG_z_5[7:0] <= EXPR_z_plus_14[7:0];
    end
    if (SR_ST_seq_state_43_0_ST_178) begin
        REG_z_5[7:0] <= EXPR_z_plus_14[7:0];
    end
    if (WIRE_mrst_53) begin
        REG_z_5[7:0] <= VAL_z_reset_6[7:0];
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_start_ST_55 <= VAL_start_ST_UNSET_57;
    if (WIRE_mrst_53) begin
        SR_ST_start_ST_55 <= VAL_start_ST_SET_56;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_19_0_ST_67 <= VAL_seq_state_19_0_ST_UNSET_69;
    if (EXPR_cond_dis_expr_81) begin
        SR_ST_seq_state_19_0_ST_67 <= VAL_seq_state_19_0_ST_SET_68;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_19_0_ST_67 <= VAL_seq_state_19_0_ST_UNSET_69;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_23_0_ST_88 <= VAL_seq_state_23_0_ST_UNSET_90;
    if (EXPR_cond_dis_expr_104) begin
        SR_ST_seq_state_23_0_ST_88 <= VAL_seq_state_23_0_ST_SET_89;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_23_0_ST_88 <= VAL_seq_state_23_0_ST_UNSET_90;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_swhile_cond_22_ST_95 <= VAL_swhile_cond_22_ST_UNSET_97;
    if (SR_ST_seq_state_23_0_ST_88) begin
        SR_ST_swhile_cond_22_ST_95 <= VAL_swhile_cond_22_ST_SET_96;
    end
    if (EXPR_pseudo_init_expr_76) begin
        SR_ST_swhile_cond_22_ST_95 <= VAL_swhile_cond_22_ST_SET_96;
    end
    if (WIRE_mrst_53) begin
        SR_ST_swhile_cond_22_ST_95 <= VAL_swhile_cond_22_ST_UNSET_97;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_27_0_ST_111 <= VAL_seq_state_27_0_ST_UNSET_113;
    if (EXPR_cond_dis_expr_282) begin
        SR_ST_seq_state_27_0_ST_111 <= VAL_seq_state_27_0_ST_SET_112;
    end
    if (EXPR_pseudo_init_expr_99) begin
        SR_ST_seq_state_27_0_ST_111 <= VAL_seq_state_27_0_ST_SET_112;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_27_0_ST_111 <= VAL_seq_state_27_0_ST_UNSET_113;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_27_1_ST_115 <= VAL_seq_state_27_1_ST_UNSET_117;
    if (SR_ST_seq_state_27_0_ST_111) begin
        SR_ST_seq_state_27_1_ST_115 <= VAL_seq_state_27_1_ST_SET_116;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_27_1_ST_115 <= VAL_seq_state_27_1_ST_UNSET_117;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_34_0_ST_134 <= VAL_seq_state_34_0_ST_UNSET_136;
    if (EXPR_pseudo_init_expr_164) begin
        SR_ST_seq_state_34_0_ST_134 <= VAL_seq_state_34_0_ST_SET_135;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_34_0_ST_134 <= VAL_seq_state_34_0_ST_UNSET_136;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_34_1_ST_138 <= VAL_seq_state_34_1_ST_UNSET_140;
    if (SR_ST_seq_state_34_0_ST_134) begin
        SR_ST_seq_state_34_1_ST_138 <= VAL_seq_state_34_1_ST_SET_139;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_34_1_ST_138 <= VAL_seq_state_34_1_ST_UNSET_140;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_43_0_ST_178 <= VAL_seq_state_43_0_ST_UNSET_180;
    if (EXPR_pseudo_init_expr_198) begin
        SR_ST_seq_state_43_0_ST_178 <= VAL_seq_state_43_0_ST_SET_179;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_43_0_ST_178 <= VAL_seq_state_43_0_ST_UNSET_180;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_17_8_ST_270 <= VAL_seq_state_17_8_ST_UNSET_272;
    if (EXPR_SR_CYWT_sywait_48_CY_257_IS_END_263) begin
        SR_ST_seq_state_17_8_ST_270 <= VAL_seq_state_17_8_ST_SET_271;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_17_8_ST_270 <= VAL_seq_state_17_8_ST_UNSET_272;
    end
end

always @(posedge WIRE_clk_52) begin
    if (EXPR_cond_dis_expr_293) begin
        SR_CDWT_scwait_46_CW_236 <= VAL_SR_CDWT_scwait_46_CW_236_DOWN_STATE_238;
    end
    if (EXPR_pseudo_init_expr_228) begin
        SR_CDWT_scwait_46_CW_236 <= VAL_SR_CDWT_scwait_46_CW_236_UP_STATE_237;
    end
    if (WIRE_mrst_53) begin
        SR_CDWT_scwait_46_CW_236 <= VAL_SR_CDWT_scwait_46_CW_236_DOWN_STATE_238;
    end
end

always @(posedge WIRE_clk_52) begin
    if (EXPR_SR_CYWT_sywait_47_CY_244_IS_END_250) begin
        SR_CYWT_sywait_47_CY_244[3:0] <= VAL_SR_CYWT_sywait_47_CY_244_IDLE_CNT_245[3:0];
    end
    if (EXPR_SR_CYWT_sywait_47_CY_244_INC_COND_252) begin
        SR_CYWT_sywait_47_CY_244[3:1] <= EXPR_SR_CYWT_sywait_47_CY_244_INC_EXPR_253[3:1];
    end
    if (EXPR_SR_CDWT_scwait_46_CW_236_END_EXPR_240) begin
        SR_CYWT_sywait_47_CY_244[3:0] <= VAL_SR_CYWT_sywait_47_CY_244_START_CNT_246[3:0];
    end
    if (WIRE_mrst_53) begin
        SR_CYWT_sywait_47_CY_244[3:0] <= VAL_SR_CYWT_sywait_47_CY_244_IDLE_CNT_245[3:0];
    end
end

always @(posedge WIRE_clk_52) begin
    if (EXPR_SR_CYWT_sywait_48_CY_257_IS_END_263) begin
        SR_CYWT_sywait_48_CY_257[1:0] <= VAL_SR_CYWT_sywait_48_CY_257_IDLE_CNT_258[1:0];
    end
    if (EXPR_SR_CYWT_sywait_48_CY_257_INC_COND_265) begin
        SR_CYWT_sywait_48_CY_257[1:1] <= EXPR_SR_CYWT_sywait_48_CY_257_INC_EXPR_266[1:1];
    end
    if (EXPR_SR_CYWT_sywait_47_CY_244_IS_END_250) begin
        SR_CYWT_sywait_48_CY_257[1:0] <= VAL_SR_CYWT_sywait_48_CY_257_START_CNT_259[1:0];
    end
    if (WIRE_mrst_53) begin
        SR_CYWT_sywait_48_CY_257[1:0] <= VAL_SR_CYWT_sywait_48_CY_257_IDLE_CNT_258[1:0];
    end
end

always @(posedge WIRE_clk_52) begin
    if (SR_ST_seq_state_34_1_ST_138) begin
        CNT_REG_cloop_cnt_33_CNT_151[1:0] <= EXPR_CNT_REG_cloop_cnt_33_CNT_151_INC_156[1:0];
    end
    if (EXPR_cond_dis_expr_160) begin
        CNT_REG_cloop_cnt_33_CNT_151[1:0] <= VAL_CNT_REG_cloop_cnt_33_CNT_151_ZERO_153[1:0];
    end
    if (WIRE_mrst_53) begin
        CNT_REG_cloop_cnt_33_CNT_151[1:0] <= VAL_CNT_REG_cloop_cnt_33_CNT_151_ZERO_153[1:0];
    end
end

always @(posedge WIRE_clk_52) begin
    if (SR_ST_seq_state_43_0_ST_178) begin
        CNT_REG_cloop_cnt_42_CNT_185 <= EXPR_CNT_REG_cloop_cnt_42_CNT_185_INC_190;
    end
    if (EXPR_cond_dis_expr_194) begin
        CNT_REG_cloop_cnt_42_CNT_185 <= VAL_CNT_REG_cloop_cnt_42_CNT_185_ZERO_187;
    end
    if (WIRE_mrst_53) begin
        CNT_REG_cloop_cnt_42_CNT_185 <= VAL_CNT_REG_cloop_cnt_42_CNT_185_ZERO_187;
    end
end

always @(posedge WIRE_clk_52) begin
    if (EXPR_pseudo_init_expr_201) begin
        CNT_REG_cloop_cnt_41_CNT_212 <= EXPR_CNT_REG_cloop_cnt_41_CNT_212_INC_217;
    end
    if (EXPR_cond_dis_expr_221) begin
        CNT_REG_cloop_cnt_41_CNT_212 <= VAL_CNT_REG_cloop_cnt_41_CNT_212_ZERO_214;
    end
    if (WIRE_mrst_53) begin
        CNT_REG_cloop_cnt_41_CNT_212 <= VAL_CNT_REG_cloop_cnt_41_CNT_212_ZERO_214;
    end
end

always @(*) begin
    WIRE_clk_52 <= clk;
end

always @(*) begin
    WIRE_mrst_53 <= mrst;
end

always @(*) begin
    WIRE_c_7 <= VAL_WIRE_c_7_DEFAULT_ZERO_338;
    WIRE_c_7 <= c;
end

always @(*) begin
    WIRE_d_8 <= VAL_WIRE_d_8_DEFAULT_ZERO_340;
    WIRE_d_8 <= d;
end

assign EXPR_startExpr_59 = SR_ST_start_ST_55 == VAL_upState_58;

assign EXPR_pseudo_init_expr_73 = EXPR_node_logic_expr_330;

assign EXPR_cwhile_not_cond_18_75 = ~WIRE_c_7;

assign EXPR_pseudo_init_expr_76 = EXPR_node_logic_expr_78;

assign EXPR_node_logic_expr_78 = EXPR_pseudo_init_expr_73 & EXPR_cwhile_not_cond_18_75;

assign EXPR_cond_dis_expr_81 = WIRE_c_7 & EXPR_pseudo_init_expr_73;

assign EXPR_cwhile_not_cond_22_98 = ~WIRE_d_8;

assign EXPR_pseudo_init_expr_99 = EXPR_node_logic_expr_101;

assign EXPR_node_logic_expr_101 = SR_ST_swhile_cond_22_ST_95 & EXPR_cwhile_not_cond_22_98;

assign EXPR_cond_dis_expr_104 = WIRE_d_8 & SR_ST_swhile_cond_22_ST_95;

assign EXPR_dowhile_not_cond_26_127 = ~WIRE_c_7;

assign EXPR_pseudo_init_expr_128 = EXPR_node_logic_expr_130;

assign EXPR_node_logic_expr_130 = SR_ST_seq_state_27_1_ST_115 & EXPR_dowhile_not_cond_26_127;

assign EXPR_CNT_REG_cloop_cnt_33_CNT_151_AT_LAST_154 = CNT_REG_cloop_cnt_33_CNT_151[1:0] == VAL_CNT_REG_cloop_cnt_33_CNT_151_LAST_CYCLE_152[1:0];

assign EXPR_CNT_REG_cloop_cnt_33_CNT_151_INC_156 = CNT_REG_cloop_cnt_33_CNT_151[1:0] + VAL_CNT_REG_cloop_cnt_33_CNT_151_INC_VAL_155[1:0];

assign EXPR_cond_dis_expr_160 = EXPR_CNT_REG_cloop_cnt_33_CNT_151_AT_LAST_154 & SR_ST_seq_state_34_1_ST_138;

assign EXPR_pseudo_init_expr_164 = EXPR_node_logic_expr_289;

assign EXPR_cloop_not_last_33_166 = ~EXPR_CNT_REG_cloop_cnt_33_CNT_151_AT_LAST_154;

assign EXPR_pseudo_init_expr_167 = EXPR_node_logic_expr_169;

assign EXPR_node_logic_expr_169 = SR_ST_seq_state_34_1_ST_138 & EXPR_CNT_REG_cloop_cnt_33_CNT_151_AT_LAST_154;

assign EXPR_CNT_REG_cloop_cnt_42_CNT_185_AT_LAST_188 = CNT_REG_cloop_cnt_42_CNT_185 == VAL_CNT_REG_cloop_cnt_42_CNT_185_LAST_CYCLE_186;

assign EXPR_CNT_REG_cloop_cnt_42_CNT_185_INC_190 = CNT_REG_cloop_cnt_42_CNT_185 + VAL_CNT_REG_cloop_cnt_42_CNT_185_INC_VAL_189;

assign EXPR_cond_dis_expr_194 = EXPR_CNT_REG_cloop_cnt_42_CNT_185_AT_LAST_188 & SR_ST_seq_state_43_0_ST_178;

assign EXPR_pseudo_init_expr_198 = EXPR_node_logic_expr_232;

assign EXPR_cloop_not_last_42_200 = ~EXPR_CNT_REG_cloop_cnt_42_CNT_185_AT_LAST_188;

assign EXPR_pseudo_init_expr_201 = EXPR_node_logic_expr_203;

assign EXPR_node_logic_expr_203 = SR_ST_seq_state_43_0_ST_178 & EXPR_CNT_REG_cloop_cnt_42_CNT_185_AT_LAST_188;

assign EXPR_CNT_REG_cloop_cnt_41_CNT_212_AT_LAST_215 = CNT_REG_cloop_cnt_41_CNT_212 == VAL_CNT_REG_cloop_cnt_41_CNT_212_LAST_CYCLE_213;

assign EXPR_CNT_REG_cloop_cnt_41_CNT_212_INC_217 = CNT_REG_cloop_cnt_41_CNT_212 + VAL_CNT_REG_cloop_cnt_41_CNT_212_INC_VAL_216;

assign EXPR_cond_dis_expr_221 = EXPR_CNT_REG_cloop_cnt_41_CNT_212_AT_LAST_215 & EXPR_pseudo_init_expr_201;

assign EXPR_pseudo_init_expr_225 = EXPR_node_logic_expr_291;

assign EXPR_cloop_not_last_41_227 = ~EXPR_CNT_REG_cloop_cnt_41_CNT_212_AT_LAST_215;

assign EXPR_pseudo_init_expr_228 = EXPR_node_logic_expr_230;

assign EXPR_node_logic_expr_230 = EXPR_pseudo_init_expr_201 & EXPR_CNT_REG_cloop_cnt_41_CNT_212_AT_LAST_215;

assign EXPR_node_logic_expr_231 = SR_ST_seq_state_43_0_ST_178 & EXPR_cloop_not_last_42_200;

assign EXPR_node_logic_expr_232 = EXPR_node_logic_expr_231 | EXPR_pseudo_init_expr_225;

assign EXPR_SR_CDWT_scwait_46_CW_236_SELF_IS_UP_239 = SR_CDWT_scwait_46_CW_236 == VAL_SR_CDWT_scwait_46_CW_236_UP_STATE_237;

assign EXPR_SR_CDWT_scwait_46_CW_236_END_EXPR_240 = SR_CDWT_scwait_46_CW_236 & WIRE_d_8;

assign EXPR_SR_CYWT_sywait_47_CY_244_IS_ACTIVE_249 = SR_CYWT_sywait_47_CY_244[3:0] != VAL_SR_CYWT_sywait_47_CY_244_IDLE_CNT_245[3:0];

assign EXPR_SR_CYWT_sywait_47_CY_244_IS_END_250 = SR_CYWT_sywait_47_CY_244[3:0] == VAL_SR_CYWT_sywait_47_CY_244_END_FULL_248[3:0];

assign EXPR_SR_CYWT_sywait_47_CY_244_IS_NOT_END_251 = SR_CYWT_sywait_47_CY_244[3:0] != VAL_SR_CYWT_sywait_47_CY_244_END_FULL_248[3:0];

assign EXPR_SR_CYWT_sywait_47_CY_244_INC_COND_252 = EXPR_SR_CYWT_sywait_47_CY_244_IS_ACTIVE_249 & EXPR_SR_CYWT_sywait_47_CY_244_IS_NOT_END_251;

assign EXPR_SR_CYWT_sywait_47_CY_244_INC_EXPR_253 = SR_CYWT_sywait_47_CY_244[3:0] + VAL_SR_CYWT_sywait_47_CY_244_INC_STEP_247[3:0];

assign EXPR_SR_CYWT_sywait_48_CY_257_IS_ACTIVE_262 = SR_CYWT_sywait_48_CY_257[1:0] != VAL_SR_CYWT_sywait_48_CY_257_IDLE_CNT_258[1:0];

assign EXPR_SR_CYWT_sywait_48_CY_257_IS_END_263 = SR_CYWT_sywait_48_CY_257[1:0] == VAL_SR_CYWT_sywait_48_CY_257_END_FULL_261[1:0];

assign EXPR_SR_CYWT_sywait_48_CY_257_IS_NOT_END_264 = SR_CYWT_sywait_48_CY_257[1:0] != VAL_SR_CYWT_sywait_48_CY_257_END_FULL_261[1:0];

assign EXPR_SR_CYWT_sywait_48_CY_257_INC_COND_265 = EXPR_SR_CYWT_sywait_48_CY_257_IS_ACTIVE_262 & EXPR_SR_CYWT_sywait_48_CY_257_IS_NOT_END_264;

assign EXPR_SR_CYWT_sywait_48_CY_257_INC_EXPR_266 = SR_CYWT_sywait_48_CY_257[1:0] + VAL_SR_CYWT_sywait_48_CY_257_INC_STEP_260[1:0];

assign EXPR_cond_dis_expr_282 = WIRE_c_7 & SR_ST_seq_state_27_1_ST_115;

assign EXPR_node_logic_expr_288 = SR_ST_seq_state_34_1_ST_138 & EXPR_cloop_not_last_33_166;

assign EXPR_node_logic_expr_289 = EXPR_node_logic_expr_288 | EXPR_pseudo_init_expr_128;

assign EXPR_node_logic_expr_290 = EXPR_pseudo_init_expr_201 & EXPR_cloop_not_last_41_227;

assign EXPR_node_logic_expr_291 = EXPR_node_logic_expr_290 | EXPR_pseudo_init_expr_167;

assign EXPR_cond_dis_expr_293 = WIRE_d_8 & EXPR_SR_CDWT_scwait_46_CW_236_END_EXPR_240;

assign EXPR_pseudo_init_expr_323 = EXPR_node_logic_expr_331;

assign EXPR_cwhile_not_cond_16_325 = ~VAL_always_always_15;

assign EXPR_pseudo_init_expr_326 = EXPR_node_logic_expr_328;

assign EXPR_node_logic_expr_328 = EXPR_pseudo_init_expr_323 & EXPR_cwhile_not_cond_16_325;

assign EXPR_node_logic_expr_329 = EXPR_pseudo_init_expr_323 & VAL_always_always_15;

assign EXPR_node_logic_expr_330 = SR_ST_seq_state_19_0_ST_67 | EXPR_node_logic_expr_329;

assign EXPR_node_logic_expr_331 = SR_ST_seq_state_17_8_ST_270 | EXPR_startExpr_59;

assign EXPR_x_plus_10 = REG_x_1 + VAL_x_plus_c_9;

assign EXPR_y_plus_12 = REG_y_3 + VAL_y_plus_c_11;

assign EXPR_z_plus_14 = REG_z_5 + VAL_z_plus_c_13;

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


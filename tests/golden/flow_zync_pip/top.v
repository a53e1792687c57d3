////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [7:0] count,
    output reg  [7:0] item,
    output reg  [7:0] total,
    output reg  [7:0] busy,
    output reg  link_req,
    input wire clk,
    input wire mrst,
    input wire hold,
    input wire reset,
    input wire go
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_count_1;
reg  [7:0]  REG_item_3;
reg  [7:0]  REG_total_5;
reg  [7:0]  REG_busy_7;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_71;
reg   SR_ST_seq_state_32_0_ST_85;
reg   SR_ST_zync_state_37_ST_144;
reg   SR_ST_seq_state_28_0_ST_167;
reg   SR_ST_pip_wait4syn_27_ST_200;
reg   SR_ST_zync_state_50_ST_236;
reg   SR_ST_zync_state_58_ST_255;
reg   SR_ST_zync_state_64_ST_272;
reg   SR_ST_seq_state_43_0_ST_285;
reg   SR_ST_pip_wait4syn_42_ST_317;
    // ---- CNT_REG declarations ----
reg   CNT_REG_cloop_cnt_31_CNT_102;
    // ---- WIRE declarations ----
reg   WIRE_feed_MREQ_13;
reg   WIRE_link_MREQ_15;
reg   WIRE_left_MREQ_17;
reg   WIRE_right_MREQ_19;
reg   WIRE_feed_ACK0_26;
reg   WIRE_link_REQ0_35;
reg   WIRE_link_ACK0_36;
reg   WIRE_link_REQ1_40;
reg   WIRE_link_ACK1_41;
reg   WIRE_left_REQ0_46;
reg   WIRE_left_ACK0_47;
reg   WIRE_right_REQ0_48;
reg   WIRE_left_REQ1_54;
reg   WIRE_left_ACK1_55;
reg   WIRE_right_REQ1_56;
reg   WIRE_right_ACK1_57;
reg   WIRE_right_REQ2_62;
reg   WIRE_clk_68;
reg   WIRE_mrst_69;
reg   WIRE_hold_9;
reg   WIRE_reset_10;
reg   WIRE_go_11;
    // ---- VAL declarations ----
wire  VAL_feed_REQ0_25 = 1'b1;
wire  VAL_right_ACK0_49 = 1'b1;
wire  VAL_right_ACK2_63 = 1'b1;
wire  VAL_start_ST_SET_72 = 1'b1;
wire  VAL_start_ST_UNSET_73 = 1'b0;
wire  VAL_upState_74 = 1'b1;
wire  VAL_seq_state_32_0_ST_SET_86 = 1'b1;
wire  VAL_seq_state_32_0_ST_UNSET_87 = 1'b0;
wire  VAL_CNT_REG_cloop_cnt_31_CNT_102_LAST_CYCLE_103 = 1'b1;
wire  VAL_CNT_REG_cloop_cnt_31_CNT_102_ZERO_104 = 1'b0;
wire  VAL_CNT_REG_cloop_cnt_31_CNT_102_INC_VAL_106 = 1'b1;
wire  VAL_zync_state_37_ST_SET_145 = 1'b1;
wire  VAL_zync_state_37_ST_UNSET_146 = 1'b0;
wire  VAL_seq_state_28_0_ST_SET_168 = 1'b1;
wire  VAL_seq_state_28_0_ST_UNSET_169 = 1'b0;
wire  VAL_pip_wait4syn_27_ST_SET_201 = 1'b1;
wire  VAL_pip_wait4syn_27_ST_UNSET_202 = 1'b0;
wire  VAL_pip_zero_27_205 = 1'b0;
wire  VAL_zync_state_50_ST_SET_237 = 1'b1;
wire  VAL_zync_state_50_ST_UNSET_238 = 1'b0;
wire  VAL_zync_state_58_ST_SET_256 = 1'b1;
wire  VAL_zync_state_58_ST_UNSET_257 = 1'b0;
wire  VAL_zync_state_64_ST_SET_273 = 1'b1;
wire  VAL_zync_state_64_ST_UNSET_274 = 1'b0;
wire  VAL_seq_state_43_0_ST_SET_286 = 1'b1;
wire  VAL_seq_state_43_0_ST_UNSET_287 = 1'b0;
wire  VAL_pip_wait4syn_42_ST_SET_318 = 1'b1;
wire  VAL_pip_wait4syn_42_ST_UNSET_319 = 1'b0;
wire  VAL_pip_zero_42_322 = 1'b0;
wire  VAL_WIRE_feed_MREQ_13_DEFAULT_ZERO_344 = 1'b0;
wire  VAL_WIRE_link_MREQ_15_DEFAULT_ZERO_346 = 1'b0;
wire  VAL_WIRE_left_MREQ_17_DEFAULT_ZERO_348 = 1'b0;
wire  VAL_WIRE_right_MREQ_19_DEFAULT_ZERO_350 = 1'b0;
wire  VAL_WIRE_feed_ACK0_26_DEFAULT_ZERO_352 = 1'b0;
wire  VAL_WIRE_link_REQ0_35_DEFAULT_ZERO_354 = 1'b0;
wire  VAL_WIRE_link_ACK0_36_DEFAULT_ZERO_356 = 1'b0;
wire  VAL_WIRE_link_REQ1_40_DEFAULT_ZERO_358 = 1'b0;
wire  VAL_WIRE_link_ACK1_41_DEFAULT_ZERO_360 = 1'b0;
wire  VAL_WIRE_left_REQ0_46_DEFAULT_ZERO_362 = 1'b0;
wire  VAL_WIRE_left_ACK0_47_DEFAULT_ZERO_364 = 1'b0;
wire  VAL_WIRE_right_REQ0_48_DEFAULT_ZERO_366 = 1'b0;
wire  VAL_WIRE_left_REQ1_54_DEFAULT_ZERO_368 = 1'b0;
wire  VAL_WIRE_left_ACK1_55_DEFAULT_ZERO_370 = 1'b0;
wire  VAL_WIRE_right_REQ1_56_DEFAULT_ZERO_372 = 1'b0;
wire  VAL_WIRE_right_ACK1_57_DEFAULT_ZERO_374 = 1'b0;
wire  VAL_WIRE_right_REQ2_62_DEFAULT_ZERO_376 = 1'b0;
wire  VAL_WIRE_hold_9_DEFAULT_ZERO_378 = 1'b0;
wire  VAL_WIRE_reset_10_DEFAULT_ZERO_380 = 1'b0;
wire  VAL_WIRE_go_11_DEFAULT_ZERO_382 = 1'b0;
wire [7:0]  VAL_count_reset_2 = 8'h0;
wire [7:0]  VAL_item_reset_4 = 8'h0;
wire [7:0]  VAL_total_reset_6 = 8'h0;
wire [7:0]  VAL_busy_reset_8 = 8'h0;
wire [7:0]  VAL_count_plus_c_20 = 8'h1;
wire [7:0]  VAL_busy_plus_c_22 = 8'h1;
wire [7:0]  VAL_const_c_51 = 8'h0;
wire [7:0]  VAL_const_c_59 = 8'h0;
wire [7:0]  VAL_const_c_65 = 8'h0;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_75;
wire  EXPR_node_int_inv_88;
wire  EXPR_node_bind_rst_89;
wire  EXPR_node_hold_inv_90;
wire  EXPR_node_bind_hold_91;
wire  EXPR_asm_hold_inv_92;
wire  EXPR_asm_rst_inv_93;
wire  EXPR_node_logic_expr_94;
wire  EXPR_node_logic_expr_95;
wire  EXPR_CNT_REG_cloop_cnt_31_CNT_102_AT_LAST_105;
wire  EXPR_CNT_REG_cloop_cnt_31_CNT_102_INC_107;
wire  EXPR_node_int_inv_108;
wire  EXPR_node_bind_rst_109;
wire  EXPR_cond_dis_expr_113;
wire  EXPR_cond_dis_expr_118;
wire  EXPR_pseudo_init_expr_122;
wire  EXPR_cloop_not_last_31_124;
wire  EXPR_pseudo_init_expr_125;
wire  EXPR_node_logic_expr_127;
wire  EXPR_node_int_inv_147;
wire  EXPR_node_bind_rst_148;
wire  EXPR_node_hold_inv_149;
wire  EXPR_node_bind_hold_150;
wire  EXPR_zync_no_grant_37_152;
wire  EXPR_asm_hold_inv_153;
wire  EXPR_node_logic_expr_154;
wire  EXPR_asm_rst_inv_155;
wire  EXPR_node_logic_expr_156;
wire  EXPR_node_logic_expr_157;
wire  EXPR_pseudo_init_expr_159;
wire  EXPR_node_logic_expr_161;
wire  EXPR_node_int_inv_170;
wire  EXPR_node_bind_rst_171;
wire  EXPR_node_hold_inv_172;
wire  EXPR_node_bind_hold_173;
wire  EXPR_asm_hold_inv_174;
wire  EXPR_asm_rst_inv_175;
wire  EXPR_node_logic_expr_176;
wire  EXPR_node_logic_expr_177;
wire  EXPR_node_logic_expr_179;
wire  EXPR_node_logic_expr_180;
wire  EXPR_cond_dis_expr_185;
wire  EXPR_pip_no_mreq_27_198;
wire  EXPR_pseudo_init_expr_203;
wire  EXPR_node_int_inv_207;
wire  EXPR_node_bind_rst_208;
wire  EXPR_node_hold_inv_209;
wire  EXPR_node_bind_hold_210;
wire  EXPR_cond_dis_expr_215;
wire  EXPR_cond_dis_expr_225;
wire  EXPR_zync_req_50_1_240;
wire  EXPR_zync_grant_term_50_1_242;
wire  EXPR_node_logic_expr_243;
wire  EXPR_zync_no_grant_50_244;
wire  EXPR_node_logic_expr_245;
wire  EXPR_pseudo_init_expr_247;
wire  EXPR_node_logic_expr_249;
wire  EXPR_node_logic_expr_260;
wire  EXPR_zync_no_grant_58_261;
wire  EXPR_node_logic_expr_262;
wire  EXPR_pseudo_init_expr_264;
wire  EXPR_node_logic_expr_266;
wire  EXPR_zync_no_grant_64_276;
wire  EXPR_node_logic_expr_277;
wire  EXPR_pseudo_init_expr_279;
wire  EXPR_node_logic_expr_281;
wire  EXPR_cond_dis_expr_291;
wire  EXPR_cond_dis_expr_299;
wire  EXPR_cond_dis_expr_307;
wire  EXPR_pip_no_mreq_42_315;
wire  EXPR_pseudo_init_expr_320;
wire  EXPR_cond_dis_expr_326;
wire  EXPR_cond_dis_expr_332;
wire  EXPR_node_logic_expr_384;
wire  EXPR_node_logic_expr_385;
wire  EXPR_node_logic_expr_386;
wire  EXPR_node_logic_expr_387;
wire  EXPR_node_logic_expr_388;
wire  EXPR_arb_ack_mack_390;
wire  EXPR_node_logic_expr_392;
wire  EXPR_arb_ack_mack_394;
wire  EXPR_arb_ack_mack_396;
wire  EXPR_arb_hi_inv_397;
wire  EXPR_arb_ack_hi_398;
wire  EXPR_node_logic_expr_400;
wire  EXPR_arb_hi_inv_403;
wire  EXPR_arb_ack_hi_404;
wire  EXPR_node_logic_expr_406;
wire  EXPR_node_logic_expr_407;
wire  EXPR_node_logic_expr_409;
wire  EXPR_arb_hi_inv_410;
wire  EXPR_arb_ack_hi_411;
wire [7:0]  EXPR_count_plus_21;
wire [7:0]  EXPR_busy_plus_23;
wire [7:0]  EXPR_total_plus_24;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_68) begin
    if (EXPR_node_logic_expr_177) begin
        REG_count_1[7:0] <= EXPR_count_plus_21[7:0];
    end
    if (WIRE_mrst_69) begin
        REG_count_1[7:0] <= VAL_count_reset_2[7:0];
    end
end

always @(posedge WIRE_clk_68) begin
    if (EXPR_node_logic_expr_157) begin
        REG_item_3[7:0] <= REG_count_1[7:0];
    end
    if (EXPR_node_logic_expr_277) begin
        REG_item_3[7:0] <= VAL_const_c_65[7:0];
    end
    if (WIRE_mrst_69) begin
        REG_item_3[7:0] <= VAL_item_reset_4[7:0];
    end
end

always @(posedge WIRE_clk_68) begin
    if (EXPR_node_logic_expr_262) begin
        REG_total_5[7:0] <= VAL_const_c_59[7:0];
    end
    if (SR_ST_seq_state_43_0_ST_285) begin
        REG_total_5[7:0] <= EXPR_total_plus_24[7:0];
    end
    if (WIRE_mrst_69) begin
        REG_total_5[7:0] <= VAL_total_reset_6[7:0];
    end
end

always @(posedge WIRE_clk_68) begin
    if (EXPR_node_logic_expr_95) begin
        REG_busy_7[7:0] <= EXPR_busy_plus_23[7:0];
    end
    if (EXPR_node_logic_expr_245) begin
        REG_busy_7[7:0] <= VAL_const_c_51[7:0];
    end
    if (WIRE_mrst_69) begin
        REG_busy_7[7:0] <= VAL_busy_reset_8[7:0];
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_start_ST_71 <= VAL_start_ST_UNSET_73;
    if (WIRE_mrst_69) begin
        SR_ST_start_ST_71 <= VAL_start_ST_SET_72;
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_seq_state_32_0_ST_85 <= VAL_seq_state_32_0_ST_UNSET_87;
    if (WIRE_hold_9) begin
        SR_ST_seq_state_32_0_ST_85 <= SR_ST_seq_state_32_0_ST_85;
    end
    if (WIRE_reset_10) begin
        SR_ST_seq_state_32_0_ST_85 <= VAL_seq_state_32_0_ST_UNSET_87;
    end
    if (EXPR_pseudo_init_expr_122) begin
        SR_ST_seq_state_32_0_ST_85 <= VAL_seq_state_32_0_ST_SET_86;
    end
    if (WIRE_mrst_69) begin
        SR_ST_seq_state_32_0_ST_85 <= VAL_seq_state_32_0_ST_UNSET_87;
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_zync_state_37_ST_144 <= VAL_zync_state_37_ST_UNSET_146;
    if (WIRE_hold_9) begin
        SR_ST_zync_state_37_ST_144 <= SR_ST_zync_state_37_ST_144;
    end
    if (WIRE_reset_10) begin
        SR_ST_zync_state_37_ST_144 <= VAL_zync_state_37_ST_UNSET_146;
    end
    if (EXPR_cond_dis_expr_185) begin
        SR_ST_zync_state_37_ST_144 <= VAL_zync_state_37_ST_SET_145;
    end
    if (EXPR_pseudo_init_expr_125) begin
        SR_ST_zync_state_37_ST_144 <= VAL_zync_state_37_ST_SET_145;
    end
    if (WIRE_mrst_69) begin
        SR_ST_zync_state_37_ST_144 <= VAL_zync_state_37_ST_UNSET_146;
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_seq_state_28_0_ST_167 <= VAL_seq_state_28_0_ST_UNSET_169;
    if (WIRE_hold_9) begin
        SR_ST_seq_state_28_0_ST_167 <= SR_ST_seq_state_28_0_ST_167;
    end
    if (WIRE_reset_10) begin
        SR_ST_seq_state_28_0_ST_167 <= VAL_seq_state_28_0_ST_UNSET_169;
    end
    if (EXPR_cond_dis_expr_225) begin
        SR_ST_seq_state_28_0_ST_167 <= VAL_seq_state_28_0_ST_SET_168;
    end
    if (WIRE_mrst_69) begin
        SR_ST_seq_state_28_0_ST_167 <= VAL_seq_state_28_0_ST_UNSET_169;
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_pip_wait4syn_27_ST_200 <= VAL_pip_wait4syn_27_ST_UNSET_202;
    if (WIRE_hold_9) begin
        SR_ST_pip_wait4syn_27_ST_200 <= SR_ST_pip_wait4syn_27_ST_200;
    end
    if (WIRE_reset_10) begin
        SR_ST_pip_wait4syn_27_ST_200 <= VAL_pip_wait4syn_27_ST_UNSET_202;
    end
    if (EXPR_cond_dis_expr_215) begin
        SR_ST_pip_wait4syn_27_ST_200 <= VAL_pip_wait4syn_27_ST_SET_201;
    end
    if (WIRE_mrst_69) begin
        SR_ST_pip_wait4syn_27_ST_200 <= VAL_pip_wait4syn_27_ST_UNSET_202;
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_zync_state_50_ST_236 <= VAL_zync_state_50_ST_UNSET_238;
    if (EXPR_cond_dis_expr_291) begin
        SR_ST_zync_state_50_ST_236 <= VAL_zync_state_50_ST_SET_237;
    end
    if (SR_ST_seq_state_43_0_ST_285) begin
        SR_ST_zync_state_50_ST_236 <= VAL_zync_state_50_ST_SET_237;
    end
    if (WIRE_mrst_69) begin
        SR_ST_zync_state_50_ST_236 <= VAL_zync_state_50_ST_UNSET_238;
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_zync_state_58_ST_255 <= VAL_zync_state_58_ST_UNSET_257;
    if (EXPR_cond_dis_expr_299) begin
        SR_ST_zync_state_58_ST_255 <= VAL_zync_state_58_ST_SET_256;
    end
    if (EXPR_pseudo_init_expr_247) begin
        SR_ST_zync_state_58_ST_255 <= VAL_zync_state_58_ST_SET_256;
    end
    if (WIRE_mrst_69) begin
        SR_ST_zync_state_58_ST_255 <= VAL_zync_state_58_ST_UNSET_257;
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_zync_state_64_ST_272 <= VAL_zync_state_64_ST_UNSET_274;
    if (EXPR_cond_dis_expr_307) begin
        SR_ST_zync_state_64_ST_272 <= VAL_zync_state_64_ST_SET_273;
    end
    if (EXPR_pseudo_init_expr_264) begin
        SR_ST_zync_state_64_ST_272 <= VAL_zync_state_64_ST_SET_273;
    end
    if (WIRE_mrst_69) begin
        SR_ST_zync_state_64_ST_272 <= VAL_zync_state_64_ST_UNSET_274;
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_seq_state_43_0_ST_285 <= VAL_seq_state_43_0_ST_UNSET_287;
    if (EXPR_cond_dis_expr_332) begin
        SR_ST_seq_state_43_0_ST_285 <= VAL_seq_state_43_0_ST_SET_286;
    end
    if (WIRE_mrst_69) begin
        SR_ST_seq_state_43_0_ST_285 <= VAL_seq_state_43_0_ST_UNSET_287;
    end
end

always @(posedge WIRE_clk_68) begin
    SR_ST_pip_wait4syn_42_ST_317 <= VAL_pip_wait4syn_42_ST_UNSET_319;
    if (EXPR_cond_dis_expr_326) begin
        SR_ST_pip_wait4syn_42_ST_317 <= VAL_pip_wait4syn_42_ST_SET_318;
    end
    if (WIRE_mrst_69) begin
        SR_ST_pip_wait4syn_42_ST_317 <= VAL_pip_wait4syn_42_ST_UNSET_319;
    end
end

always @(posedge WIRE_clk_68) begin
    if (EXPR_node_bind_hold_91) begin
        CNT_REG_cloop_cnt_31_CNT_102 <= EXPR_CNT_REG_cloop_cnt_31_CNT_102_INC_107;
    end
    if (EXPR_cond_dis_expr_113) begin
        CNT_REG_cloop_cnt_31_CNT_102 <= VAL_CNT_REG_cloop_cnt_31_CNT_102_ZERO_104;
    end
    if (WIRE_reset_10) begin
        CNT_REG_cloop_cnt_31_CNT_102 <= VAL_CNT_REG_cloop_cnt_31_CNT_102_ZERO_104;
    end
    if (EXPR_cond_dis_expr_118) begin
        CNT_REG_cloop_cnt_31_CNT_102 <= VAL_CNT_REG_cloop_cnt_31_CNT_102_INC_VAL_106;
    end
    if (WIRE_mrst_69) begin
        CNT_REG_cloop_cnt_31_CNT_102 <= VAL_CNT_REG_cloop_cnt_31_CNT_102_ZERO_104;
    end
end

always @(*) begin
    WIRE_feed_MREQ_13 <= VAL_WIRE_feed_MREQ_13_DEFAULT_ZERO_344;
    WIRE_feed_MREQ_13 <= VAL_feed_REQ0_25;
end

always @(*) begin
    WIRE_link_MREQ_15 <= VAL_WIRE_link_MREQ_15_DEFAULT_ZERO_346;
    WIRE_link_MREQ_15 <= EXPR_node_logic_expr_392;
end

always @(*) begin
    WIRE_left_MREQ_17 <= VAL_WIRE_left_MREQ_17_DEFAULT_ZERO_348;
    WIRE_left_MREQ_17 <= EXPR_node_logic_expr_400;
end

always @(*) begin
    WIRE_right_MREQ_19 <= VAL_WIRE_right_MREQ_19_DEFAULT_ZERO_350;
    WIRE_right_MREQ_19 <= EXPR_node_logic_expr_407;
end

always @(*) begin
    WIRE_feed_ACK0_26 <= VAL_WIRE_feed_ACK0_26_DEFAULT_ZERO_352;
    WIRE_feed_ACK0_26 <= EXPR_arb_ack_mack_390;
end

always @(*) begin
    WIRE_link_REQ0_35 <= VAL_WIRE_link_REQ0_35_DEFAULT_ZERO_354;
    WIRE_link_REQ0_35 <= EXPR_node_bind_hold_150;
end

always @(*) begin
    WIRE_link_ACK0_36 <= VAL_WIRE_link_ACK0_36_DEFAULT_ZERO_356;
    WIRE_link_ACK0_36 <= EXPR_arb_ack_mack_394;
end

always @(*) begin
    WIRE_link_REQ1_40 <= VAL_WIRE_link_REQ1_40_DEFAULT_ZERO_358;
end

always @(*) begin
    WIRE_link_ACK1_41 <= VAL_WIRE_link_ACK1_41_DEFAULT_ZERO_360;
    WIRE_link_ACK1_41 <= EXPR_arb_ack_hi_398;
end

always @(*) begin
    WIRE_left_REQ0_46 <= VAL_WIRE_left_REQ0_46_DEFAULT_ZERO_362;
    WIRE_left_REQ0_46 <= SR_ST_zync_state_50_ST_236;
end

always @(*) begin
    WIRE_left_ACK0_47 <= VAL_WIRE_left_ACK0_47_DEFAULT_ZERO_364;
    WIRE_left_ACK0_47 <= WIRE_left_REQ0_46;
end

always @(*) begin
    WIRE_right_REQ0_48 <= VAL_WIRE_right_REQ0_48_DEFAULT_ZERO_366;
    WIRE_right_REQ0_48 <= EXPR_zync_req_50_1_240;
end

always @(*) begin
    WIRE_left_REQ1_54 <= VAL_WIRE_left_REQ1_54_DEFAULT_ZERO_368;
    WIRE_left_REQ1_54 <= SR_ST_zync_state_58_ST_255;
end

always @(*) begin
    WIRE_left_ACK1_55 <= VAL_WIRE_left_ACK1_55_DEFAULT_ZERO_370;
    WIRE_left_ACK1_55 <= EXPR_arb_ack_hi_404;
end

always @(*) begin
    WIRE_right_REQ1_56 <= VAL_WIRE_right_REQ1_56_DEFAULT_ZERO_372;
    WIRE_right_REQ1_56 <= SR_ST_zync_state_58_ST_255;
end

always @(*) begin
    WIRE_right_ACK1_57 <= VAL_WIRE_right_ACK1_57_DEFAULT_ZERO_374;
    WIRE_right_ACK1_57 <= EXPR_arb_ack_hi_411;
end

always @(*) begin
    WIRE_right_REQ2_62 <= VAL_WIRE_right_REQ2_62_DEFAULT_ZERO_376;
    WIRE_right_REQ2_62 <= SR_ST_zync_state_64_ST_272;
end

always @(*) begin
    WIRE_clk_68 <= clk;
end

always @(*) begin
    WIRE_mrst_69 <= mrst;
end

always @(*) begin
    WIRE_hold_9 <= VAL_WIRE_hold_9_DEFAULT_ZERO_378;
    WIRE_hold_9 <= hold;
end

always @(*) begin
    WIRE_reset_10 <= VAL_WIRE_reset_10_DEFAULT_ZERO_380;
    WIRE_reset_10 <= reset;
end

always @(*) begin
    WIRE_go_11 <= VAL_WIRE_go_11_DEFAULT_ZERO_382;
    WIRE_go_11 <= go;
end

assign EXPR_startExpr_75 = SR_ST_start_ST_71 == VAL_upState_74;

assign EXPR_node_int_inv_88 = ~WIRE_reset_10;

assign EXPR_node_bind_rst_89 = SR_ST_seq_state_32_0_ST_85 & EXPR_node_int_inv_88;

assign EXPR_node_hold_inv_90 = ~WIRE_hold_9;

assign EXPR_node_bind_hold_91 = EXPR_node_bind_rst_89 & EXPR_node_hold_inv_90;

assign EXPR_asm_hold_inv_92 = ~WIRE_hold_9;

assign EXPR_asm_rst_inv_93 = ~WIRE_reset_10;

assign EXPR_node_logic_expr_94 = EXPR_asm_hold_inv_92 & EXPR_asm_rst_inv_93;

assign EXPR_node_logic_expr_95 = EXPR_node_logic_expr_94 & SR_ST_seq_state_32_0_ST_85;

assign EXPR_CNT_REG_cloop_cnt_31_CNT_102_AT_LAST_105 = CNT_REG_cloop_cnt_31_CNT_102 == VAL_CNT_REG_cloop_cnt_31_CNT_102_LAST_CYCLE_103;

assign EXPR_CNT_REG_cloop_cnt_31_CNT_102_INC_107 = CNT_REG_cloop_cnt_31_CNT_102 + VAL_CNT_REG_cloop_cnt_31_CNT_102_INC_VAL_106;

assign EXPR_node_int_inv_108 = ~WIRE_reset_10;

assign EXPR_node_bind_rst_109 = EXPR_CNT_REG_cloop_cnt_31_CNT_102_AT_LAST_105 & EXPR_node_int_inv_108;

assign EXPR_cond_dis_expr_113 = EXPR_CNT_REG_cloop_cnt_31_CNT_102_AT_LAST_105 & EXPR_node_bind_hold_91;

assign EXPR_cond_dis_expr_118 = WIRE_reset_10 & EXPR_node_bind_hold_91;

assign EXPR_pseudo_init_expr_122 = EXPR_node_logic_expr_180;

assign EXPR_cloop_not_last_31_124 = ~EXPR_node_bind_rst_109;

assign EXPR_pseudo_init_expr_125 = EXPR_node_logic_expr_127;

assign EXPR_node_logic_expr_127 = EXPR_node_bind_hold_91 & EXPR_node_bind_rst_109;

assign EXPR_node_int_inv_147 = ~WIRE_reset_10;

assign EXPR_node_bind_rst_148 = SR_ST_zync_state_37_ST_144 & EXPR_node_int_inv_147;

assign EXPR_node_hold_inv_149 = ~WIRE_hold_9;

assign EXPR_node_bind_hold_150 = EXPR_node_bind_rst_148 & EXPR_node_hold_inv_149;

assign EXPR_zync_no_grant_37_152 = ~WIRE_link_ACK0_36;

assign EXPR_asm_hold_inv_153 = ~WIRE_hold_9;

assign EXPR_node_logic_expr_154 = WIRE_link_ACK0_36 & EXPR_asm_hold_inv_153;

assign EXPR_asm_rst_inv_155 = ~WIRE_reset_10;

assign EXPR_node_logic_expr_156 = EXPR_node_logic_expr_154 & EXPR_asm_rst_inv_155;

assign EXPR_node_logic_expr_157 = EXPR_node_logic_expr_156 & SR_ST_zync_state_37_ST_144;

assign EXPR_pseudo_init_expr_159 = EXPR_node_logic_expr_161;

assign EXPR_node_logic_expr_161 = EXPR_node_bind_hold_150 & WIRE_link_ACK0_36;

assign EXPR_node_int_inv_170 = ~WIRE_reset_10;

assign EXPR_node_bind_rst_171 = SR_ST_seq_state_28_0_ST_167 & EXPR_node_int_inv_170;

assign EXPR_node_hold_inv_172 = ~WIRE_hold_9;

assign EXPR_node_bind_hold_173 = EXPR_node_bind_rst_171 & EXPR_node_hold_inv_172;

assign EXPR_asm_hold_inv_174 = ~WIRE_hold_9;

assign EXPR_asm_rst_inv_175 = ~WIRE_reset_10;

assign EXPR_node_logic_expr_176 = EXPR_asm_hold_inv_174 & EXPR_asm_rst_inv_175;

assign EXPR_node_logic_expr_177 = EXPR_node_logic_expr_176 & SR_ST_seq_state_28_0_ST_167;

assign EXPR_node_logic_expr_179 = EXPR_node_bind_hold_91 & EXPR_cloop_not_last_31_124;

assign EXPR_node_logic_expr_180 = EXPR_node_logic_expr_179 | EXPR_node_bind_hold_173;

assign EXPR_cond_dis_expr_185 = EXPR_zync_no_grant_37_152 & EXPR_node_bind_hold_150;

assign EXPR_pip_no_mreq_27_198 = ~WIRE_feed_MREQ_13;

assign EXPR_pseudo_init_expr_203 = EXPR_node_logic_expr_386;

assign EXPR_node_int_inv_207 = ~WIRE_reset_10;

assign EXPR_node_bind_rst_208 = SR_ST_pip_wait4syn_27_ST_200 & EXPR_node_int_inv_207;

assign EXPR_node_hold_inv_209 = ~WIRE_hold_9;

assign EXPR_node_bind_hold_210 = EXPR_node_bind_rst_208 & EXPR_node_hold_inv_209;

assign EXPR_cond_dis_expr_215 = EXPR_pip_no_mreq_27_198 & EXPR_pseudo_init_expr_203;

assign EXPR_cond_dis_expr_225 = WIRE_feed_MREQ_13 & EXPR_pseudo_init_expr_203;

assign EXPR_zync_req_50_1_240 = SR_ST_zync_state_50_ST_236 & WIRE_go_11;

assign EXPR_zync_grant_term_50_1_242 = VAL_right_ACK0_49 & WIRE_go_11;

assign EXPR_node_logic_expr_243 = WIRE_left_ACK0_47 | EXPR_zync_grant_term_50_1_242;

assign EXPR_zync_no_grant_50_244 = ~EXPR_node_logic_expr_243;

assign EXPR_node_logic_expr_245 = EXPR_node_logic_expr_243 & SR_ST_zync_state_50_ST_236;

assign EXPR_pseudo_init_expr_247 = EXPR_node_logic_expr_249;

assign EXPR_node_logic_expr_249 = SR_ST_zync_state_50_ST_236 & EXPR_node_logic_expr_243;

assign EXPR_node_logic_expr_260 = WIRE_left_ACK1_55 & WIRE_right_ACK1_57;

assign EXPR_zync_no_grant_58_261 = ~EXPR_node_logic_expr_260;

assign EXPR_node_logic_expr_262 = EXPR_node_logic_expr_260 & SR_ST_zync_state_58_ST_255;

assign EXPR_pseudo_init_expr_264 = EXPR_node_logic_expr_266;

assign EXPR_node_logic_expr_266 = SR_ST_zync_state_58_ST_255 & EXPR_node_logic_expr_260;

assign EXPR_zync_no_grant_64_276 = ~VAL_right_ACK2_63;

assign EXPR_node_logic_expr_277 = VAL_right_ACK2_63 & SR_ST_zync_state_64_ST_272;

assign EXPR_pseudo_init_expr_279 = EXPR_node_logic_expr_281;

assign EXPR_node_logic_expr_281 = SR_ST_zync_state_64_ST_272 & VAL_right_ACK2_63;

assign EXPR_cond_dis_expr_291 = EXPR_zync_no_grant_50_244 & SR_ST_zync_state_50_ST_236;

assign EXPR_cond_dis_expr_299 = EXPR_zync_no_grant_58_261 & SR_ST_zync_state_58_ST_255;

assign EXPR_cond_dis_expr_307 = EXPR_zync_no_grant_64_276 & SR_ST_zync_state_64_ST_272;

assign EXPR_pip_no_mreq_42_315 = ~WIRE_link_MREQ_15;

assign EXPR_pseudo_init_expr_320 = EXPR_node_logic_expr_388;

assign EXPR_cond_dis_expr_326 = EXPR_pip_no_mreq_42_315 & EXPR_pseudo_init_expr_320;

assign EXPR_cond_dis_expr_332 = WIRE_link_MREQ_15 & EXPR_pseudo_init_expr_320;

assign EXPR_node_logic_expr_384 = EXPR_pseudo_init_expr_159 | EXPR_node_bind_hold_210;

assign EXPR_node_logic_expr_385 = EXPR_node_logic_expr_384 | WIRE_reset_10;

assign EXPR_node_logic_expr_386 = EXPR_node_logic_expr_385 | EXPR_startExpr_75;

assign EXPR_node_logic_expr_387 = EXPR_pseudo_init_expr_279 | SR_ST_pip_wait4syn_42_ST_317;

assign EXPR_node_logic_expr_388 = EXPR_node_logic_expr_387 | EXPR_startExpr_75;

assign EXPR_arb_ack_mack_390 = VAL_feed_REQ0_25 & EXPR_pseudo_init_expr_203;

assign EXPR_node_logic_expr_392 = WIRE_link_REQ0_35 | WIRE_link_REQ1_40;

assign EXPR_arb_ack_mack_394 = WIRE_link_REQ0_35 & EXPR_pseudo_init_expr_320;

assign EXPR_arb_ack_mack_396 = WIRE_link_REQ1_40 & EXPR_pseudo_init_expr_320;

assign EXPR_arb_hi_inv_397 = ~WIRE_link_REQ0_35;

assign EXPR_arb_ack_hi_398 = EXPR_arb_ack_mack_396 & EXPR_arb_hi_inv_397;

assign EXPR_node_logic_expr_400 = WIRE_left_REQ0_46 | WIRE_left_REQ1_54;

assign EXPR_arb_hi_inv_403 = ~WIRE_left_REQ0_46;

assign EXPR_arb_ack_hi_404 = WIRE_left_REQ1_54 & EXPR_arb_hi_inv_403;

assign EXPR_node_logic_expr_406 = WIRE_right_REQ0_48 | WIRE_right_REQ1_56;

assign EXPR_node_logic_expr_407 = EXPR_node_logic_expr_406 | WIRE_right_REQ2_62;

assign EXPR_node_logic_expr_409 = WIRE_right_REQ0_48 | WIRE_right_REQ2_62;

assign EXPR_arb_hi_inv_410 = ~EXPR_node_logic_expr_409;

assign EXPR_arb_ack_hi_411 = WIRE_right_REQ1_56 & EXPR_arb_hi_inv_410;

assign EXPR_count_plus_21 = REG_count_1 + VAL_count_plus_c_20;

assign EXPR_busy_plus_23 = REG_busy_7 + VAL_busy_plus_c_22;

assign EXPR_total_plus_24 = REG_total_5 + REG_item_3;

always @(*) begin
    count[7:0] <= REG_count_1[7:0];
end

always @(*) begin
    item[7:0] <= REG_item_3[7:0];
end

always @(*) begin
    total[7:0] <= REG_total_5[7:0];
end

always @(*) begin
    busy[7:0] <= REG_busy_7[7:0];
end

always @(*) begin
    link_req <= WIRE_link_MREQ_15;
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


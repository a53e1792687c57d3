////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  tx,
    output reg  busy,
    input wire clk,
    input wire mrst,
    input wire start,
    input wire [7:0] data
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg   REG_tx_3;
reg   REG_busy_5;
reg  [7:0]  REG_shift_7;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_43;
reg   SR_ST_par_state_15_ST_67;
reg   SR_ST_par_state_27_ST_92;
reg   SR_ST_seq_state_13_4_ST_163;
reg   SR_ST_seq_state_13_6_ST_167;
    // ---- SR_CDWT declarations ----
reg   SR_CDWT_scwait_14_CW_55;
    // ---- SR_CYWT declarations ----
reg  [1:0]  SR_CYWT_sywait_24_CY_76;
reg  [1:0]  SR_CYWT_sywait_32_CY_100;
reg  [1:0]  SR_CYWT_sywait_36_CY_150;
    // ---- CNT_REG declarations ----
reg  [2:0]  CNT_REG_cloop_cnt_25_CNT_123;
    // ---- WIRE declarations ----
reg   WIRE_clk_40;
reg   WIRE_mrst_41;
reg   WIRE_start_1;
reg  [7:0]  WIRE_data_2;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_44 = 1'b1;
wire  VAL_start_ST_UNSET_45 = 1'b0;
wire  VAL_upState_46 = 1'b1;
wire  VAL_SR_CDWT_scwait_14_CW_55_UP_STATE_56 = 1'b1;
wire  VAL_SR_CDWT_scwait_14_CW_55_DOWN_STATE_57 = 1'b0;
wire  VAL_par_state_15_ST_SET_68 = 1'b1;
wire  VAL_par_state_15_ST_UNSET_69 = 1'b0;
wire [1:0]  VAL_SR_CYWT_sywait_24_CY_76_IDLE_CNT_77 = 2'h0;
wire [1:0]  VAL_SR_CYWT_sywait_24_CY_76_START_CNT_78 = 2'h3;
wire [1:0]  VAL_SR_CYWT_sywait_24_CY_76_INC_STEP_79 = 2'h2;
wire [1:0]  VAL_SR_CYWT_sywait_24_CY_76_END_FULL_80 = 2'h3;
wire  VAL_par_state_27_ST_SET_93 = 1'b1;
wire  VAL_par_state_27_ST_UNSET_94 = 1'b0;
wire [1:0]  VAL_SR_CYWT_sywait_32_CY_100_IDLE_CNT_101 = 2'h0;
wire [1:0]  VAL_SR_CYWT_sywait_32_CY_100_START_CNT_102 = 2'h3;
wire [1:0]  VAL_SR_CYWT_sywait_32_CY_100_INC_STEP_103 = 2'h2;
wire [1:0]  VAL_SR_CYWT_sywait_32_CY_100_END_FULL_104 = 2'h3;
wire [2:0]  VAL_CNT_REG_cloop_cnt_25_CNT_123_LAST_CYCLE_124 = 3'h7;
wire [2:0]  VAL_CNT_REG_cloop_cnt_25_CNT_123_ZERO_125 = 3'h0;
wire [2:0]  VAL_CNT_REG_cloop_cnt_25_CNT_123_INC_VAL_127 = 3'h1;
wire [1:0]  VAL_SR_CYWT_sywait_36_CY_150_IDLE_CNT_151 = 2'h0;
wire [1:0]  VAL_SR_CYWT_sywait_36_CY_150_START_CNT_152 = 2'h3;
wire [1:0]  VAL_SR_CYWT_sywait_36_CY_150_INC_STEP_153 = 2'h2;
wire [1:0]  VAL_SR_CYWT_sywait_36_CY_150_END_FULL_154 = 2'h3;
wire  VAL_seq_state_13_4_ST_SET_164 = 1'b1;
wire  VAL_seq_state_13_4_ST_UNSET_165 = 1'b0;
wire  VAL_seq_state_13_6_ST_SET_168 = 1'b1;
wire  VAL_seq_state_13_6_ST_UNSET_169 = 1'b0;
wire  VAL_WIRE_start_1_DEFAULT_ZERO_228 = 1'b0;
wire [7:0]  VAL_WIRE_data_2_DEFAULT_ZERO_230 = 8'h0;
wire  VAL_tx_reset_4 = 1'b1;
wire  VAL_busy_reset_6 = 1'b0;
wire [7:0]  VAL_shift_reset_8 = 8'h0;
wire [7:0]  VAL_shifted_c_9 = 8'h1;
wire  VAL_serve_always_11 = 1'b1;
wire  VAL_const_c_18 = 1'b0;
wire  VAL_const_c_21 = 1'b1;
wire  VAL_const_c_33 = 1'b1;
wire  VAL_const_c_37 = 1'b0;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_47;
wire  EXPR_SR_CDWT_scwait_14_CW_55_SELF_IS_UP_58;
wire  EXPR_SR_CDWT_scwait_14_CW_55_END_EXPR_59;
wire  EXPR_SR_CYWT_sywait_24_CY_76_IS_ACTIVE_81;
wire  EXPR_SR_CYWT_sywait_24_CY_76_IS_END_82;
wire  EXPR_SR_CYWT_sywait_24_CY_76_IS_NOT_END_83;
wire  EXPR_SR_CYWT_sywait_24_CY_76_INC_COND_84;
wire [1:0]  EXPR_SR_CYWT_sywait_24_CY_76_INC_EXPR_85;
wire  EXPR_SR_CYWT_sywait_32_CY_100_IS_ACTIVE_105;
wire  EXPR_SR_CYWT_sywait_32_CY_100_IS_END_106;
wire  EXPR_SR_CYWT_sywait_32_CY_100_IS_NOT_END_107;
wire  EXPR_SR_CYWT_sywait_32_CY_100_INC_COND_108;
wire [1:0]  EXPR_SR_CYWT_sywait_32_CY_100_INC_EXPR_109;
wire  EXPR_CNT_REG_cloop_cnt_25_CNT_123_AT_LAST_126;
wire [2:0]  EXPR_CNT_REG_cloop_cnt_25_CNT_123_INC_128;
wire  EXPR_cond_dis_expr_132;
wire  EXPR_pseudo_init_expr_136;
wire  EXPR_cloop_not_last_25_138;
wire  EXPR_pseudo_init_expr_139;
wire  EXPR_node_logic_expr_141;
wire  EXPR_SR_CYWT_sywait_36_CY_150_IS_ACTIVE_155;
wire  EXPR_SR_CYWT_sywait_36_CY_150_IS_END_156;
wire  EXPR_SR_CYWT_sywait_36_CY_150_IS_NOT_END_157;
wire  EXPR_SR_CYWT_sywait_36_CY_150_INC_COND_158;
wire [1:0]  EXPR_SR_CYWT_sywait_36_CY_150_INC_EXPR_159;
wire  EXPR_node_logic_expr_183;
wire  EXPR_node_logic_expr_184;
wire  EXPR_pseudo_init_expr_207;
wire  EXPR_cwhile_not_cond_12_209;
wire  EXPR_pseudo_init_expr_210;
wire  EXPR_node_logic_expr_212;
wire  EXPR_cond_dis_expr_214;
wire  EXPR_cond_dis_expr_217;
wire  EXPR_node_logic_expr_221;
wire [7:0]  EXPR_shifted_10;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_40) begin
    if (SR_ST_par_state_15_ST_67) begin
        REG_tx_3 <= VAL_const_c_18;
    end
    if (SR_ST_par_state_27_ST_92) begin
        REG_tx_3 <= REG_shift_7[0:0];
    end
    if (SR_ST_seq_state_13_4_ST_163) begin
        REG_tx_3 <= VAL_const_c_33;
    end
    if (WIRE_mrst_41) begin
        REG_tx_3 <= VAL_tx_reset_4;
    end
end

always @(posedge WIRE_clk_40) begin
    if (SR_ST_par_state_15_ST_67) begin
        REG_busy_5 <= VAL_const_c_21;
    end
    if (SR_ST_seq_state_13_6_ST_167) begin
        REG_busy_5 <= VAL_const_c_37;
    end
    if (WIRE_mrst_41) begin
        REG_busy_5 <= VAL_busy_reset_6;
    end
end

always @(posedge WIRE_clk_40) begin
    if (SR_ST_par_state_15_ST_67) begin
        REG_shift_7[7:0] <= WIRE_data_2[7:0];
    end
    if (SR_ST_par_state_27_ST_92) begin
        REG_shift_7[7:0] <= EXPR_shifted_10[7:0];
    end
    if (WIRE_mrst_41) begin
        REG_shift_7[7:0] <= VAL_shift_reset_8[7:0];
    end
end

always @(posedge WIRE_clk_40) begin
    SR_ST_start_ST_43 <= VAL_start_ST_UNSET_45;
    if (WIRE_mrst_41) begin
        SR_ST_start_ST_43 <= VAL_start_ST_SET_44;
    end
end

always @(posedge WIRE_clk_40) begin
    SR_ST_par_state_15_ST_67 <= VAL_par_state_15_ST_UNSET_69;
    if (EXPR_SR_CDWT_scwait_14_CW_55_END_EXPR_59) begin
        SR_ST_par_state_15_ST_67 <= VAL_par_state_15_ST_SET_68;
    end
    if (WIRE_mrst_41) begin
        SR_ST_par_state_15_ST_67 <= VAL_par_state_15_ST_UNSET_69;
    end
end

always @(posedge WIRE_clk_40) begin
    SR_ST_par_state_27_ST_92 <= VAL_par_state_27_ST_UNSET_94;
    if (EXPR_pseudo_init_expr_136) begin
        SR_ST_par_state_27_ST_92 <= VAL_par_state_27_ST_SET_93;
    end
    if (WIRE_mrst_41) begin
        SR_ST_par_state_27_ST_92 <= VAL_par_state_27_ST_UNSET_94;
    end
end

always @(posedge WIRE_clk_40) begin
    SR_ST_seq_state_13_4_ST_163 <= VAL_seq_state_13_4_ST_UNSET_165;
    if (EXPR_pseudo_init_expr_139) begin
        SR_ST_seq_state_13_4_ST_163 <= VAL_seq_state_13_4_ST_SET_164;
    end
    if (WIRE_mrst_41) begin
        SR_ST_seq_state_13_4_ST_163 <= VAL_seq_state_13_4_ST_UNSET_165;
    end
end

always @(posedge WIRE_clk_40) begin
    SR_ST_seq_state_13_6_ST_167 <= VAL_seq_state_13_6_ST_UNSET_169;
    if (EXPR_SR_CYWT_sywait_36_CY_150_IS_END_156) begin
        SR_ST_seq_state_13_6_ST_167 <= VAL_seq_state_13_6_ST_SET_168;
    end
    if (WIRE_mrst_41) begin
        SR_ST_seq_state_13_6_ST_167 <= VAL_seq_state_13_6_ST_UNSET_169;
    end
end

always @(posedge WIRE_clk_40) begin
    if (EXPR_cond_dis_expr_214) begin
        SR_CDWT_scwait_14_CW_55 <= VAL_SR_CDWT_scwait_14_CW_55_DOWN_STATE_57;
    end
    if (EXPR_cond_dis_expr_217) begin
        SR_CDWT_scwait_14_CW_55 <= VAL_SR_CDWT_scwait_14_CW_55_UP_STATE_56;
    end
    if (WIRE_mrst_41) begin
        SR_CDWT_scwait_14_CW_55 <= VAL_SR_CDWT_scwait_14_CW_55_DOWN_STATE_57;
    end
end

always @(posedge WIRE_clk_40) begin
    if (EXPR_SR_CYWT_sywait_24_CY_76_IS_END_82) begin
        SR_CYWT_sywait_24_CY_76[1:0] <= VAL_SR_CYWT_sywait_24_CY_76_IDLE_CNT_77[1:0];
    end
    if (EXPR_SR_CYWT_sywait_24_CY_76_INC_COND_84) begin
        SR_CYWT_sywait_24_CY_76[1:1] <= EXPR_SR_CYWT_sywait_24_CY_76_INC_EXPR_85[1:1];
    end
    if (SR_ST_par_state_15_ST_67) begin
        SR_CYWT_sywait_24_CY_76[1:0] <= VAL_SR_CYWT_sywait_24_CY_76_START_CNT_78[1:0];
    end
    if (WIRE_mrst_41) begin
        SR_CYWT_sywait_24_CY_76[1:0] <= VAL_SR_CYWT_sywait_24_CY_76_IDLE_CNT_77[1:0];
    end
end

always @(posedge WIRE_clk_40) begin
    if (EXPR_SR_CYWT_sywait_32_CY_100_IS_END_106) begin
        SR_CYWT_sywait_32_CY_100[1:0] <= VAL_SR_CYWT_sywait_32_CY_100_IDLE_CNT_101[1:0];
    end
    if (EXPR_SR_CYWT_sywait_32_CY_100_INC_COND_108) begin
        SR_CYWT_sywait_32_CY_100[1:1] <= EXPR_SR_CYWT_sywait_32_CY_100_INC_EXPR_109[1:1];
    end
    if (SR_ST_par_state_27_ST_92) begin
        SR_CYWT_sywait_32_CY_100[1:0] <= VAL_SR_CYWT_sywait_32_CY_100_START_CNT_102[1:0];
    end
    if (WIRE_mrst_41) begin
        SR_CYWT_sywait_32_CY_100[1:0] <= VAL_SR_CYWT_sywait_32_CY_100_IDLE_CNT_101[1:0];
    end
end

always @(posedge WIRE_clk_40) begin
    if (EXPR_SR_CYWT_sywait_36_CY_150_IS_END_156) begin
        SR_CYWT_sywait_36_CY_150[1:0] <= VAL_SR_CYWT_sywait_36_CY_150_IDLE_CNT_151[1:0];
    end
    if (EXPR_SR_CYWT_sywait_36_CY_150_INC_COND_158) begin
        SR_CYWT_sywait_36_CY_150[1:1] <= EXPR_SR_CYWT_sywait_36_CY_150_INC_EXPR_159[1:1];
    end
    if (SR_ST_seq_state_13_4_ST_163) begin
        SR_CYWT_sywait_36_CY_150[1:0] <= VAL_SR_CYWT_sywait_36_CY_150_START_CNT_152[1:0];
    end
    if (WIRE_mrst_41) begin
        SR_CYWT_sywait_36_CY_150[1:0] <= VAL_SR_CYWT_sywait_36_CY_150_IDLE_CNT_151[1:0];
    end
end

always @(posedge WIRE_clk_40) begin
    if (EXPR_SR_CYWT_sywait_32_CY_100_IS_END_106) begin
        CNT_REG_cloop_cnt_25_CNT_123[2:0] <= EXPR_CNT_REG_cloop_cnt_25_CNT_123_INC_128[2:0];
    end
    if (EXPR_cond_dis_expr_132) begin
        CNT_REG_cloop_cnt_25_CNT_123[2:0] <= VAL_CNT_REG_cloop_cnt_25_CNT_123_ZERO_125[2:0];
    end
    if (WIRE_mrst_41) begin
        CNT_REG_cloop_cnt_25_CNT_123[2:0] <= VAL_CNT_REG_cloop_cnt_25_CNT_123_ZERO_125[2:0];
    end
end

always @(*) begin
    WIRE_clk_40 <= clk;
end

always @(*) begin
    WIRE_mrst_41 <= mrst;
end

always @(*) begin
    WIRE_start_1 <= VAL_WIRE_start_1_DEFAULT_ZERO_228;
    WIRE_start_1 <= start;
end

always @(*) begin
    WIRE_data_2[7:0] <= VAL_WIRE_data_2_DEFAULT_ZERO_230[7:0];
    WIRE_data_2[7:0] <= data[7:0];
end

assign EXPR_startExpr_47 = SR_ST_start_ST_43 == VAL_upState_46;

assign EXPR_SR_CDWT_scwait_14_CW_55_SELF_IS_UP_58 = SR_CDWT_scwait_14_CW_55 == VAL_SR_CDWT_scwait_14_CW_55_UP_STATE_56;

assign EXPR_SR_CDWT_scwait_14_CW_55_END_EXPR_59 = SR_CDWT_scwait_14_CW_55 & WIRE_start_1;

assign EXPR_SR_CYWT_sywait_24_CY_76_IS_ACTIVE_81 = SR_CYWT_sywait_24_CY_76[1:0] != VAL_SR_CYWT_sywait_24_CY_76_IDLE_CNT_77[1:0];

assign EXPR_SR_CYWT_sywait_24_CY_76_IS_END_82 = SR_CYWT_sywait_24_CY_76[1:0] == VAL_SR_CYWT_sywait_24_CY_76_END_FULL_80[1:0];

assign EXPR_SR_CYWT_sywait_24_CY_76_IS_NOT_END_83 = SR_CYWT_sywait_24_CY_76[1:0] != VAL_SR_CYWT_sywait_24_CY_76_END_FULL_80[1:0];

assign EXPR_SR_CYWT_sywait_24_CY_76_INC_COND_84 = EXPR_SR_CYWT_sywait_24_CY_76_IS_ACTIVE_81 & EXPR_SR_CYWT_sywait_24_CY_76_IS_NOT_END_83;

assign EXPR_SR_CYWT_sywait_24_CY_76_INC_EXPR_85 = SR_CYWT_sywait_24_CY_76[1:0] + VAL_SR_CYWT_sywait_24_CY_76_INC_STEP_79[1:0];

assign EXPR_SR_CYWT_sywait_32_CY_100_IS_ACTIVE_105 = SR_CYWT_sywait_32_CY_100[1:0] != VAL_SR_CYWT_sywait_32_CY_100_IDLE_CNT_101[1:0];

assign EXPR_SR_CYWT_sywait_32_CY_100_IS_END_106 = SR_CYWT_sywait_32_CY_100[1:0] == VAL_SR_CYWT_sywait_32_CY_100_END_FULL_104[1:0];

assign EXPR_SR_CYWT_sywait_32_CY_100_IS_NOT_END_107 = SR_CYWT_sywait_32_CY_100[1:0] != VAL_SR_CYWT_sywait_32_CY_100_END_FULL_104[1:0];

assign EXPR_SR_CYWT_sywait_32_CY_100_INC_COND_108 = EXPR_SR_CYWT_sywait_32_CY_100_IS_ACTIVE_105 & EXPR_SR_CYWT_sywait_32_CY_100_IS_NOT_END_107;

assign EXPR_SR_CYWT_sywait_32_CY_100_INC_EXPR_109 = SR_CYWT_sywait_32_CY_100[1:0] + VAL_SR_CYWT_sywait_32_CY_100_INC_STEP_103[1:0];

assign EXPR_CNT_REG_cloop_cnt_25_CNT_123_AT_LAST_126 = CNT_REG_cloop_cnt_25_CNT_123[2:0] == VAL_CNT_REG_cloop_cnt_25_CNT_123_LAST_CYCLE_124[2:0];

assign EXPR_CNT_REG_cloop_cnt_25_CNT_123_INC_128 = CNT_REG_cloop_cnt_25_CNT_123[2:0] + VAL_CNT_REG_cloop_cnt_25_CNT_123_INC_VAL_127[2:0];

assign EXPR_cond_dis_expr_132 = EXPR_CNT_REG_cloop_cnt_25_CNT_123_AT_LAST_126 & EXPR_SR_CYWT_sywait_32_CY_100_IS_END_106;

assign EXPR_pseudo_init_expr_136 = EXPR_node_logic_expr_184;

assign EXPR_cloop_not_last_25_138 = ~EXPR_CNT_REG_cloop_cnt_25_CNT_123_AT_LAST_126;

assign EXPR_pseudo_init_expr_139 = EXPR_node_logic_expr_141;

assign EXPR_node_logic_expr_141 = EXPR_SR_CYWT_sywait_32_CY_100_IS_END_106 & EXPR_CNT_REG_cloop_cnt_25_CNT_123_AT_LAST_126;

assign EXPR_SR_CYWT_sywait_36_CY_150_IS_ACTIVE_155 = SR_CYWT_sywait_36_CY_150[1:0] != VAL_SR_CYWT_sywait_36_CY_150_IDLE_CNT_151[1:0];

assign EXPR_SR_CYWT_sywait_36_CY_150_IS_END_156 = SR_CYWT_sywait_36_CY_150[1:0] == VAL_SR_CYWT_sywait_36_CY_150_END_FULL_154[1:0];

assign EXPR_SR_CYWT_sywait_36_CY_150_IS_NOT_END_157 = SR_CYWT_sywait_36_CY_150[1:0] != VAL_SR_CYWT_sywait_36_CY_150_END_FULL_154[1:0];

assign EXPR_SR_CYWT_sywait_36_CY_150_INC_COND_158 = EXPR_SR_CYWT_sywait_36_CY_150_IS_ACTIVE_155 & EXPR_SR_CYWT_sywait_36_CY_150_IS_NOT_END_157;

assign EXPR_SR_CYWT_sywait_36_CY_150_INC_EXPR_159 = SR_CYWT_sywait_36_CY_150[1:0] + VAL_SR_CYWT_sywait_36_CY_150_INC_STEP_153[1:0];

assign EXPR_node_logic_expr_183 = EXPR_SR_CYWT_sywait_32_CY_100_IS_END_106 & EXPR_cloop_not_last_25_138;

assign EXPR_node_logic_expr_184 = EXPR_node_logic_expr_183 | EXPR_SR_CYWT_sywait_24_CY_76_IS_END_82;

assign EXPR_pseudo_init_expr_207 = EXPR_node_logic_expr_221;

assign EXPR_cwhile_not_cond_12_209 = ~VAL_serve_always_11;

assign EXPR_pseudo_init_expr_210 = EXPR_node_logic_expr_212;

assign EXPR_node_logic_expr_212 = EXPR_pseudo_init_expr_207 & EXPR_cwhile_not_cond_12_209;

assign EXPR_cond_dis_expr_214 = WIRE_start_1 & EXPR_SR_CDWT_scwait_14_CW_55_END_EXPR_59;

assign EXPR_cond_dis_expr_217 = VAL_serve_always_11 & EXPR_pseudo_init_expr_207;

assign EXPR_node_logic_expr_221 = SR_ST_seq_state_13_6_ST_167 | EXPR_startExpr_47;

assign EXPR_shifted_10 = REG_shift_7 >> VAL_shifted_c_9;

always @(*) begin
    tx <= REG_tx_3;
end

always @(*) begin
    busy <= REG_busy_5;
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


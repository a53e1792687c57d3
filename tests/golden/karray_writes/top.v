////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [7:0] w0,
    output reg  [7:0] at_ij,
    output reg  [7:0] largest,
    input wire clk,
    input wire mrst,
    input wire [1:0] i,
    input wire j,
    input wire e0,
    input wire e1,
    input wire e2,
    input wire [7:0] v,
    input wire [3:0] n
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_k_E0_a_8;
reg  [3:0]  REG_k_E0_b_9;
reg  [7:0]  REG_k_E1_a_10;
reg  [3:0]  REG_k_E1_b_11;
reg  [7:0]  REG_k_E2_a_12;
reg  [3:0]  REG_k_E2_b_13;
reg  [7:0]  REG_k_E3_a_14;
reg  [3:0]  REG_k_E3_b_15;
reg  [7:0]  REG_k_E4_a_16;
reg  [3:0]  REG_k_E4_b_17;
reg  [7:0]  REG_k_E5_a_18;
reg  [3:0]  REG_k_E5_b_19;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_151;
reg   SR_ST_seq_state_82_0_ST_172;
reg   SR_ST_seq_state_82_1_ST_176;
reg   SR_ST_seq_state_82_2_ST_180;
reg   SR_ST_seq_state_82_3_ST_184;
    // ---- WIRE declarations ----
reg  [7:0]  WIRE_w_E0_a_23;
reg   WIRE_w_E0_larger_24;
reg  [7:0]  WIRE_w_E1_a_25;
reg   WIRE_w_E1_larger_26;
reg  [7:0]  WIRE_KARRAY_k_20_D1L0N0F0_DMUX_32;
reg  [7:0]  WIRE_KARRAY_k_20_D1L0N0F0_DMUX_38;
reg  [7:0]  WIRE_KARRAY_k_20_D1L0N0F0_DMUX_44;
reg  [7:0]  WIRE_KARRAY_k_20_D0L0N0F0_DMUX_50;
reg  [7:0]  WIRE_KARRAY_k_20_D0L1N0F0_DMUX_56;
reg  [7:0]  WIRE_KARRAY_k_20_F0_GUARD_61;
reg  [7:0]  WIRE_KARRAY_k_20_D0L0N0F0_DMUX_66;
reg  [7:0]  WIRE_KARRAY_k_20_D0L1N0F0_DMUX_72;
reg   WIRE_KARRAY_k_20_D0L1N0F1_DMUX_76;
reg  [7:0]  WIRE_KARRAY_k_20_D0L0N0F0_DMUX_123;
reg  [3:0]  WIRE_KARRAY_k_20_D0L0N0F1_DMUX_127;
reg  [7:0]  WIRE_KARRAY_k_20_D0L1N0F0_DMUX_133;
reg  [3:0]  WIRE_KARRAY_k_20_D0L1N0F1_DMUX_137;
reg   WIRE_KARRAY_k_20_D0L1N0F2_DMUX_141;
reg   WIRE_clk_148;
reg   WIRE_mrst_149;
reg  [1:0]  WIRE_i_1;
reg   WIRE_j_2;
reg   WIRE_e0_3;
reg   WIRE_e1_4;
reg   WIRE_e2_5;
reg  [7:0]  WIRE_v_6;
reg  [3:0]  WIRE_n_7;
    // ---- VAL declarations ----
wire [1:0]  VAL_WIRE_i_1_LT3_C_28 = 2'h3;
wire [7:0]  VAL_KARRAY_k_20_F0_ZERO_60 = 8'h0;
wire [1:0]  VAL_WIRE_i_1_EQ0_C_87 = 2'h0;
wire  VAL_WIRE_j_2_EQ0_C_89 = 1'b0;
wire  VAL_WIRE_j_2_EQ1_C_93 = 1'b1;
wire [1:0]  VAL_WIRE_i_1_EQ1_C_97 = 2'h1;
wire  VAL_WIRE_j_2_EQ0_C_99 = 1'b0;
wire  VAL_WIRE_j_2_EQ1_C_103 = 1'b1;
wire [1:0]  VAL_WIRE_i_1_EQ2_C_107 = 2'h2;
wire  VAL_WIRE_j_2_EQ0_C_109 = 1'b0;
wire  VAL_WIRE_j_2_EQ1_C_113 = 1'b1;
wire  VAL_start_ST_SET_152 = 1'b1;
wire  VAL_start_ST_UNSET_153 = 1'b0;
wire  VAL_upState_154 = 1'b1;
wire  VAL_seq_state_82_0_ST_SET_173 = 1'b1;
wire  VAL_seq_state_82_0_ST_UNSET_174 = 1'b0;
wire  VAL_seq_state_82_1_ST_SET_177 = 1'b1;
wire  VAL_seq_state_82_1_ST_UNSET_178 = 1'b0;
wire  VAL_seq_state_82_2_ST_SET_181 = 1'b1;
wire  VAL_seq_state_82_2_ST_UNSET_182 = 1'b0;
wire  VAL_seq_state_82_3_ST_SET_185 = 1'b1;
wire  VAL_seq_state_82_3_ST_UNSET_186 = 1'b0;
wire [7:0]  VAL_WIRE_w_E0_a_23_DEFAULT_ZERO_254 = 8'h0;
wire  VAL_WIRE_w_E0_larger_24_DEFAULT_ZERO_256 = 1'b0;
wire [7:0]  VAL_WIRE_w_E1_a_25_DEFAULT_ZERO_258 = 8'h0;
wire  VAL_WIRE_w_E1_larger_26_DEFAULT_ZERO_260 = 1'b0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_D1L0N0F0_DMUX_32_DEFAULT_ZERO_262 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_D1L0N0F0_DMUX_38_DEFAULT_ZERO_264 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_D1L0N0F0_DMUX_44_DEFAULT_ZERO_266 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_D0L0N0F0_DMUX_50_DEFAULT_ZERO_268 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_D0L1N0F0_DMUX_56_DEFAULT_ZERO_270 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_F0_GUARD_61_DEFAULT_ZERO_272 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_D0L0N0F0_DMUX_66_DEFAULT_ZERO_274 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_D0L1N0F0_DMUX_72_DEFAULT_ZERO_276 = 8'h0;
wire  VAL_WIRE_KARRAY_k_20_D0L1N0F1_DMUX_76_DEFAULT_ZERO_278 = 1'b0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_D0L0N0F0_DMUX_123_DEFAULT_ZERO_280 = 8'h0;
wire [3:0]  VAL_WIRE_KARRAY_k_20_D0L0N0F1_DMUX_127_DEFAULT_ZERO_282 = 4'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_20_D0L1N0F0_DMUX_133_DEFAULT_ZERO_284 = 8'h0;
wire [3:0]  VAL_WIRE_KARRAY_k_20_D0L1N0F1_DMUX_137_DEFAULT_ZERO_286 = 4'h0;
wire  VAL_WIRE_KARRAY_k_20_D0L1N0F2_DMUX_141_DEFAULT_ZERO_288 = 1'b0;
wire [1:0]  VAL_WIRE_i_1_DEFAULT_ZERO_290 = 2'h0;
wire  VAL_WIRE_j_2_DEFAULT_ZERO_292 = 1'b0;
wire  VAL_WIRE_e0_3_DEFAULT_ZERO_294 = 1'b0;
wire  VAL_WIRE_e1_4_DEFAULT_ZERO_296 = 1'b0;
wire  VAL_WIRE_e2_5_DEFAULT_ZERO_298 = 1'b0;
wire [7:0]  VAL_WIRE_v_6_DEFAULT_ZERO_300 = 8'h0;
wire [3:0]  VAL_WIRE_n_7_DEFAULT_ZERO_302 = 4'h0;
wire [7:0]  VAL_kconst_c_21 = 8'h0;
wire [3:0]  VAL_kconst_c_22 = 4'h1;
wire  VAL_serve_always_80 = 1'b1;
wire [3:0]  VAL_kconst_c_83 = 4'h3;
    // ---- EXPR declarations ----
wire  EXPR_WIRE_i_1_LT3_29;
wire  EXPR_WIRE_j_2_B0_30;
wire  EXPR_WIRE_j_2_B0_N_31;
wire  EXPR_WIRE_j_2_B0_36;
wire  EXPR_WIRE_j_2_B0_N_37;
wire  EXPR_WIRE_j_2_B0_42;
wire  EXPR_WIRE_j_2_B0_N_43;
wire  EXPR_WIRE_i_1_B0_48;
wire  EXPR_WIRE_i_1_B0_N_49;
wire  EXPR_WIRE_i_1_B1_54;
wire  EXPR_WIRE_i_1_B1_N_55;
wire  EXPR_WIRE_i_1_EQ0_88;
wire  EXPR_WIRE_j_2_EQ0_90;
wire  EXPR_EXPR_WIRE_j_2_EQ0_90_WE_91;
wire  EXPR_WIRE_j_2_EQ1_94;
wire  EXPR_EXPR_WIRE_j_2_EQ1_94_WE_95;
wire  EXPR_WIRE_i_1_EQ1_98;
wire  EXPR_WIRE_j_2_EQ0_100;
wire  EXPR_EXPR_WIRE_j_2_EQ0_100_WE_101;
wire  EXPR_WIRE_j_2_EQ1_104;
wire  EXPR_EXPR_WIRE_j_2_EQ1_104_WE_105;
wire  EXPR_WIRE_i_1_EQ2_108;
wire  EXPR_WIRE_j_2_EQ0_110;
wire  EXPR_EXPR_WIRE_j_2_EQ0_110_WE_111;
wire  EXPR_WIRE_j_2_EQ1_114;
wire  EXPR_EXPR_WIRE_j_2_EQ1_114_WE_115;
wire  EXPR_startExpr_155;
wire  EXPR_pseudo_init_expr_217;
wire  EXPR_cwhile_not_cond_81_219;
wire  EXPR_pseudo_init_expr_220;
wire  EXPR_node_logic_expr_222;
wire  EXPR_cond_dis_expr_225;
wire  EXPR_node_logic_expr_229;
wire  EXPR_keep_left0_65;
wire  EXPR_keep_left0_70;
wire  EXPR_keep_left1_71;
wire  EXPR_keep_left0_122;
wire  EXPR_keep_left0_131;
wire  EXPR_keep_left1_132;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_1_ST_176) begin
        if (EXPR_EXPR_WIRE_j_2_EQ0_90_WE_91) begin
            REG_k_E0_a_8[7:0] <= WIRE_v_6[7:0];
        end
    end
    if (WIRE_mrst_149) begin
        REG_k_E0_a_8[7:0] <= VAL_kconst_c_21[7:0];
    end
end

always @(*) begin
    if (WIRE_mrst_149) begin
        REG_k_E0_b_9[3:0] <= VAL_kconst_c_22[3:0];
    end
end

always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_1_ST_176) begin
        if (EXPR_EXPR_WIRE_j_2_EQ1_94_WE_95) begin
            REG_k_E1_a_10[7:0] <= WIRE_v_6[7:0];
        end
    end
    if (WIRE_mrst_149) begin
        REG_k_E1_a_10[7:0] <= VAL_kconst_c_21[7:0];
    end
end

always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_2_ST_180) begin
        if (WIRE_e0_3) begin
            REG_k_E1_b_11[3:0] <= WIRE_n_7[3:0];
        end
    end
    if (WIRE_mrst_149) begin
        REG_k_E1_b_11[3:0] <= VAL_kconst_c_22[3:0];
    end
end

always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_1_ST_176) begin
        if (EXPR_EXPR_WIRE_j_2_EQ0_100_WE_101) begin
            REG_k_E2_a_12[7:0] <= WIRE_v_6[7:0];
        end
    end
    if (WIRE_mrst_149) begin
        REG_k_E2_a_12[7:0] <= VAL_kconst_c_21[7:0];
    end
end

always @(*) begin
    if (WIRE_mrst_149) begin
        REG_k_E2_b_13[3:0] <= VAL_kconst_c_22[3:0];
    end
end

always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_1_ST_176) begin
        if (EXPR_EXPR_WIRE_j_2_EQ1_104_WE_105) begin
            REG_k_E3_a_14[7:0] <= WIRE_v_6[7:0];
        end
    end
    if (WIRE_mrst_149) begin
        REG_k_E3_a_14[7:0] <= VAL_kconst_c_21[7:0];
    end
end

always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_2_ST_180) begin
        if (WIRE_e1_4) begin
            REG_k_E3_b_15[3:0] <= WIRE_n_7[3:0];
        end
    end
    if (WIRE_mrst_149) begin
        REG_k_E3_b_15[3:0] <= VAL_kconst_c_22[3:0];
    end
end

always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_0_ST_172) begin
        REG_k_E4_a_16[7:0] <= WIRE_v_6[7:0];
    end
    if (SR_ST_seq_state_82_1_ST_176) begin
        if (EXPR_EXPR_WIRE_j_2_EQ0_110_WE_111) begin
            REG_k_E4_a_16[7:0] <= WIRE_v_6[7:0];
        end
    end
    if (WIRE_mrst_149) begin
        REG_k_E4_a_16[7:0] <= VAL_kconst_c_21[7:0];
    end
end

always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_0_ST_172) begin
        REG_k_E4_b_17[3:0] <= VAL_kconst_c_83[3:0];
    end
    if (WIRE_mrst_149) begin
        REG_k_E4_b_17[3:0] <= VAL_kconst_c_22[3:0];
    end
end

always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_1_ST_176) begin
        if (EXPR_EXPR_WIRE_j_2_EQ1_114_WE_115) begin
            REG_k_E5_a_18[7:0] <= WIRE_v_6[7:0];
        end
    end
    if (WIRE_mrst_149) begin
        REG_k_E5_a_18[7:0] <= VAL_kconst_c_21[7:0];
    end
end

always @(posedge WIRE_clk_148) begin
    if (SR_ST_seq_state_82_2_ST_180) begin
        if (WIRE_e2_5) begin
            REG_k_E5_b_19[3:0] <= WIRE_n_7[3:0];
        end
    end
    if (WIRE_mrst_149) begin
        REG_k_E5_b_19[3:0] <= VAL_kconst_c_22[3:0];
    end
end

always @(posedge WIRE_clk_148) begin
    SR_ST_start_ST_151 <= VAL_start_ST_UNSET_153;
    if (WIRE_mrst_149) begin
        SR_ST_start_ST_151 <= VAL_start_ST_SET_152;
    end
end

always @(posedge WIRE_clk_148) begin
    SR_ST_seq_state_82_0_ST_172 <= VAL_seq_state_82_0_ST_UNSET_174;
    if (EXPR_cond_dis_expr_225) begin
        SR_ST_seq_state_82_0_ST_172 <= VAL_seq_state_82_0_ST_SET_173;
    end
    if (WIRE_mrst_149) begin
        SR_ST_seq_state_82_0_ST_172 <= VAL_seq_state_82_0_ST_UNSET_174;
    end
end

always @(posedge WIRE_clk_148) begin
    SR_ST_seq_state_82_1_ST_176 <= VAL_seq_state_82_1_ST_UNSET_178;
    if (SR_ST_seq_state_82_0_ST_172) begin
        SR_ST_seq_state_82_1_ST_176 <= VAL_seq_state_82_1_ST_SET_177;
    end
    if (WIRE_mrst_149) begin
        SR_ST_seq_state_82_1_ST_176 <= VAL_seq_state_82_1_ST_UNSET_178;
    end
end

always @(posedge WIRE_clk_148) begin
    SR_ST_seq_state_82_2_ST_180 <= VAL_seq_state_82_2_ST_UNSET_182;
    if (SR_ST_seq_state_82_1_ST_176) begin
        SR_ST_seq_state_82_2_ST_180 <= VAL_seq_state_82_2_ST_SET_181;
    end
    if (WIRE_mrst_149) begin
        SR_ST_seq_state_82_2_ST_180 <= VAL_seq_state_82_2_ST_UNSET_182;
    end
end

always @(posedge WIRE_clk_148) begin
    SR_ST_seq_state_82_3_ST_184 <= VAL_seq_state_82_3_ST_UNSET_186;
    if (SR_ST_seq_state_82_2_ST_180) begin
        SR_ST_seq_state_82_3_ST_184 <= VAL_seq_state_82_3_ST_SET_185;
    end
    if (WIRE_mrst_149) begin
        SR_ST_seq_state_82_3_ST_184 <= VAL_seq_state_82_3_ST_UNSET_186;
    end
end

always @(*) begin
    WIRE_w_E0_a_23[7:0] <= VAL_WIRE_w_E0_a_23_DEFAULT_ZERO_254[7:0];
    if (SR_ST_seq_state_82_3_ST_184) begin
        WIRE_w_E0_a_23[7:0] <= WIRE_KARRAY_k_20_D0L1N0F0_DMUX_133[7:0];
    end
end

always @(*) begin
    WIRE_w_E0_larger_24 <= VAL_WIRE_w_E0_larger_24_DEFAULT_ZERO_256;
    if (SR_ST_seq_state_82_3_ST_184) begin
        WIRE_w_E0_larger_24 <= EXPR_keep_left1_132;
    end
end

always @(*) begin
    WIRE_w_E1_a_25[7:0] <= VAL_WIRE_w_E1_a_25_DEFAULT_ZERO_258[7:0];
end

always @(*) begin
    WIRE_w_E1_larger_26 <= VAL_WIRE_w_E1_larger_26_DEFAULT_ZERO_260;
end

always @(*) begin
    WIRE_KARRAY_k_20_D1L0N0F0_DMUX_32[7:0] <= VAL_WIRE_KARRAY_k_20_D1L0N0F0_DMUX_32_DEFAULT_ZERO_262[7:0];
    if (EXPR_WIRE_j_2_B0_N_31) begin
        WIRE_KARRAY_k_20_D1L0N0F0_DMUX_32[7:0] <= REG_k_E0_a_8[7:0];
    end else begin
        WIRE_KARRAY_k_20_D1L0N0F0_DMUX_32[7:0] <= REG_k_E1_a_10[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D1L0N0F0_DMUX_38[7:0] <= VAL_WIRE_KARRAY_k_20_D1L0N0F0_DMUX_38_DEFAULT_ZERO_264[7:0];
    if (EXPR_WIRE_j_2_B0_N_37) begin
        WIRE_KARRAY_k_20_D1L0N0F0_DMUX_38[7:0] <= REG_k_E2_a_12[7:0];
    end else begin
        WIRE_KARRAY_k_20_D1L0N0F0_DMUX_38[7:0] <= REG_k_E3_a_14[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D1L0N0F0_DMUX_44[7:0] <= VAL_WIRE_KARRAY_k_20_D1L0N0F0_DMUX_44_DEFAULT_ZERO_266[7:0];
    if (EXPR_WIRE_j_2_B0_N_43) begin
        WIRE_KARRAY_k_20_D1L0N0F0_DMUX_44[7:0] <= REG_k_E4_a_16[7:0];
    end else begin
        WIRE_KARRAY_k_20_D1L0N0F0_DMUX_44[7:0] <= REG_k_E5_a_18[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L0N0F0_DMUX_50[7:0] <= VAL_WIRE_KARRAY_k_20_D0L0N0F0_DMUX_50_DEFAULT_ZERO_268[7:0];
    if (EXPR_WIRE_i_1_B0_N_49) begin
        WIRE_KARRAY_k_20_D0L0N0F0_DMUX_50[7:0] <= WIRE_KARRAY_k_20_D1L0N0F0_DMUX_32[7:0];
    end else begin
        WIRE_KARRAY_k_20_D0L0N0F0_DMUX_50[7:0] <= WIRE_KARRAY_k_20_D1L0N0F0_DMUX_38[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L1N0F0_DMUX_56[7:0] <= VAL_WIRE_KARRAY_k_20_D0L1N0F0_DMUX_56_DEFAULT_ZERO_270[7:0];
    if (EXPR_WIRE_i_1_B1_N_55) begin
        WIRE_KARRAY_k_20_D0L1N0F0_DMUX_56[7:0] <= WIRE_KARRAY_k_20_D0L0N0F0_DMUX_50[7:0];
    end else begin
        WIRE_KARRAY_k_20_D0L1N0F0_DMUX_56[7:0] <= WIRE_KARRAY_k_20_D1L0N0F0_DMUX_44[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_F0_GUARD_61[7:0] <= VAL_WIRE_KARRAY_k_20_F0_GUARD_61_DEFAULT_ZERO_272[7:0];
    if (EXPR_WIRE_i_1_LT3_29) begin
        WIRE_KARRAY_k_20_F0_GUARD_61[7:0] <= WIRE_KARRAY_k_20_D0L1N0F0_DMUX_56[7:0];
    end else begin
        WIRE_KARRAY_k_20_F0_GUARD_61[7:0] <= VAL_KARRAY_k_20_F0_ZERO_60[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L0N0F0_DMUX_66[7:0] <= VAL_WIRE_KARRAY_k_20_D0L0N0F0_DMUX_66_DEFAULT_ZERO_274[7:0];
    if (EXPR_keep_left0_65) begin
        WIRE_KARRAY_k_20_D0L0N0F0_DMUX_66[7:0] <= REG_k_E1_a_10[7:0];
    end else begin
        WIRE_KARRAY_k_20_D0L0N0F0_DMUX_66[7:0] <= REG_k_E3_a_14[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L1N0F0_DMUX_72[7:0] <= VAL_WIRE_KARRAY_k_20_D0L1N0F0_DMUX_72_DEFAULT_ZERO_276[7:0];
    if (EXPR_keep_left1_71) begin
        WIRE_KARRAY_k_20_D0L1N0F0_DMUX_72[7:0] <= WIRE_KARRAY_k_20_D0L0N0F0_DMUX_66[7:0];
    end else begin
        WIRE_KARRAY_k_20_D0L1N0F0_DMUX_72[7:0] <= REG_k_E5_a_18[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L1N0F1_DMUX_76 <= VAL_WIRE_KARRAY_k_20_D0L1N0F1_DMUX_76_DEFAULT_ZERO_278;
    if (EXPR_keep_left1_71) begin
        WIRE_KARRAY_k_20_D0L1N0F1_DMUX_76 <= EXPR_keep_left0_65;
    end else begin
        WIRE_KARRAY_k_20_D0L1N0F1_DMUX_76 <= EXPR_keep_left0_70;
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L0N0F0_DMUX_123[7:0] <= VAL_WIRE_KARRAY_k_20_D0L0N0F0_DMUX_123_DEFAULT_ZERO_280[7:0];
    if (EXPR_keep_left0_122) begin
        WIRE_KARRAY_k_20_D0L0N0F0_DMUX_123[7:0] <= REG_k_E0_a_8[7:0];
    end else begin
        WIRE_KARRAY_k_20_D0L0N0F0_DMUX_123[7:0] <= REG_k_E2_a_12[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L0N0F1_DMUX_127[3:0] <= VAL_WIRE_KARRAY_k_20_D0L0N0F1_DMUX_127_DEFAULT_ZERO_282[3:0];
    if (EXPR_keep_left0_122) begin
        WIRE_KARRAY_k_20_D0L0N0F1_DMUX_127[3:0] <= REG_k_E0_b_9[3:0];
    end else begin
        WIRE_KARRAY_k_20_D0L0N0F1_DMUX_127[3:0] <= REG_k_E2_b_13[3:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L1N0F0_DMUX_133[7:0] <= VAL_WIRE_KARRAY_k_20_D0L1N0F0_DMUX_133_DEFAULT_ZERO_284[7:0];
    if (EXPR_keep_left1_132) begin
        WIRE_KARRAY_k_20_D0L1N0F0_DMUX_133[7:0] <= WIRE_KARRAY_k_20_D0L0N0F0_DMUX_123[7:0];
    end else begin
        WIRE_KARRAY_k_20_D0L1N0F0_DMUX_133[7:0] <= REG_k_E4_a_16[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L1N0F1_DMUX_137[3:0] <= VAL_WIRE_KARRAY_k_20_D0L1N0F1_DMUX_137_DEFAULT_ZERO_286[3:0];
    if (EXPR_keep_left1_132) begin
        WIRE_KARRAY_k_20_D0L1N0F1_DMUX_137[3:0] <= WIRE_KARRAY_k_20_D0L0N0F1_DMUX_127[3:0];
    end else begin
        WIRE_KARRAY_k_20_D0L1N0F1_DMUX_137[3:0] <= REG_k_E4_b_17[3:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_20_D0L1N0F2_DMUX_141 <= VAL_WIRE_KARRAY_k_20_D0L1N0F2_DMUX_141_DEFAULT_ZERO_288;
    if (EXPR_keep_left1_132) begin
        WIRE_KARRAY_k_20_D0L1N0F2_DMUX_141 <= EXPR_keep_left0_122;
    end else begin
        WIRE_KARRAY_k_20_D0L1N0F2_DMUX_141 <= EXPR_keep_left0_131;
    end
end

always @(*) begin
    WIRE_clk_148 <= clk;
end

always @(*) begin
    WIRE_mrst_149 <= mrst;
end

always @(*) begin
    WIRE_i_1[1:0] <= VAL_WIRE_i_1_DEFAULT_ZERO_290[1:0];
    WIRE_i_1[1:0] <= i[1:0];
end

always @(*) begin
    WIRE_j_2 <= VAL_WIRE_j_2_DEFAULT_ZERO_292;
    WIRE_j_2 <= j;
end

always @(*) begin
    WIRE_e0_3 <= VAL_WIRE_e0_3_DEFAULT_ZERO_294;
    WIRE_e0_3 <= e0;
end

always @(*) begin
    WIRE_e1_4 <= VAL_WIRE_e1_4_DEFAULT_ZERO_296;
    WIRE_e1_4 <= e1;
end

always @(*) begin
    WIRE_e2_5 <= VAL_WIRE_e2_5_DEFAULT_ZERO_298;
    WIRE_e2_5 <= e2;
end

always @(*) begin
    WIRE_v_6[7:0] <= VAL_WIRE_v_6_DEFAULT_ZERO_300[7:0];
    WIRE_v_6[7:0] <= v[7:0];
end

always @(*) begin
    WIRE_n_7[3:0] <= VAL_WIRE_n_7_DEFAULT_ZERO_302[3:0];
    WIRE_n_7[3:0] <= n[3:0];
end

assign EXPR_WIRE_i_1_LT3_29 = WIRE_i_1 < VAL_WIRE_i_1_LT3_C_28;

assign EXPR_WIRE_j_2_B0_30 = WIRE_j_2;

assign EXPR_WIRE_j_2_B0_N_31 = ~EXPR_WIRE_j_2_B0_30;

assign EXPR_WIRE_j_2_B0_36 = WIRE_j_2;

assign EXPR_WIRE_j_2_B0_N_37 = ~EXPR_WIRE_j_2_B0_36;

assign EXPR_WIRE_j_2_B0_42 = WIRE_j_2;

assign EXPR_WIRE_j_2_B0_N_43 = ~EXPR_WIRE_j_2_B0_42;

assign EXPR_WIRE_i_1_B0_48 = WIRE_i_1[0:0];

assign EXPR_WIRE_i_1_B0_N_49 = ~EXPR_WIRE_i_1_B0_48;

assign EXPR_WIRE_i_1_B1_54 = WIRE_i_1[1:1];

assign EXPR_WIRE_i_1_B1_N_55 = ~EXPR_WIRE_i_1_B1_54;

assign EXPR_WIRE_i_1_EQ0_88 = WIRE_i_1 == VAL_WIRE_i_1_EQ0_C_87;

assign EXPR_WIRE_j_2_EQ0_90 = WIRE_j_2 == VAL_WIRE_j_2_EQ0_C_89;

assign EXPR_EXPR_WIRE_j_2_EQ0_90_WE_91 = EXPR_WIRE_i_1_EQ0_88 & EXPR_WIRE_j_2_EQ0_90;

assign EXPR_WIRE_j_2_EQ1_94 = WIRE_j_2 == VAL_WIRE_j_2_EQ1_C_93;

assign EXPR_EXPR_WIRE_j_2_EQ1_94_WE_95 = EXPR_WIRE_i_1_EQ0_88 & EXPR_WIRE_j_2_EQ1_94;

assign EXPR_WIRE_i_1_EQ1_98 = WIRE_i_1 == VAL_WIRE_i_1_EQ1_C_97;

assign EXPR_WIRE_j_2_EQ0_100 = WIRE_j_2 == VAL_WIRE_j_2_EQ0_C_99;

assign EXPR_EXPR_WIRE_j_2_EQ0_100_WE_101 = EXPR_WIRE_i_1_EQ1_98 & EXPR_WIRE_j_2_EQ0_100;

assign EXPR_WIRE_j_2_EQ1_104 = WIRE_j_2 == VAL_WIRE_j_2_EQ1_C_103;

assign EXPR_EXPR_WIRE_j_2_EQ1_104_WE_105 = EXPR_WIRE_i_1_EQ1_98 & EXPR_WIRE_j_2_EQ1_104;

assign EXPR_WIRE_i_1_EQ2_108 = WIRE_i_1 == VAL_WIRE_i_1_EQ2_C_107;

assign EXPR_WIRE_j_2_EQ0_110 = WIRE_j_2 == VAL_WIRE_j_2_EQ0_C_109;

assign EXPR_EXPR_WIRE_j_2_EQ0_110_WE_111 = EXPR_WIRE_i_1_EQ2_108 & EXPR_WIRE_j_2_EQ0_110;

assign EXPR_WIRE_j_2_EQ1_114 = WIRE_j_2 == VAL_WIRE_j_2_EQ1_C_113;

assign EXPR_EXPR_WIRE_j_2_EQ1_114_WE_115 = EXPR_WIRE_i_1_EQ2_108 & EXPR_WIRE_j_2_EQ1_114;

assign EXPR_startExpr_155 = SR_ST_start_ST_151 == VAL_upState_154;

assign EXPR_pseudo_init_expr_217 = EXPR_node_logic_expr_229;

assign EXPR_cwhile_not_cond_81_219 = ~VAL_serve_always_80;

assign EXPR_pseudo_init_expr_220 = EXPR_node_logic_expr_222;

assign EXPR_node_logic_expr_222 = EXPR_pseudo_init_expr_217 & EXPR_cwhile_not_cond_81_219;

assign EXPR_cond_dis_expr_225 = VAL_serve_always_80 & EXPR_pseudo_init_expr_217;

assign EXPR_node_logic_expr_229 = SR_ST_seq_state_82_3_ST_184 | EXPR_startExpr_155;

assign EXPR_keep_left0_65 = REG_k_E1_a_10 >= REG_k_E3_a_14;

assign EXPR_keep_left0_70 = REG_k_E5_a_18 >= REG_k_E5_a_18;

assign EXPR_keep_left1_71 = WIRE_KARRAY_k_20_D0L0N0F0_DMUX_66 >= REG_k_E5_a_18;

assign EXPR_keep_left0_122 = REG_k_E0_a_8 >= REG_k_E2_a_12;

assign EXPR_keep_left0_131 = REG_k_E4_a_16 >= REG_k_E4_a_16;

assign EXPR_keep_left1_132 = WIRE_KARRAY_k_20_D0L0N0F0_DMUX_123 >= REG_k_E4_a_16;

always @(*) begin
    w0[7:0] <= WIRE_w_E0_a_23[7:0];
end

always @(*) begin
    at_ij[7:0] <= WIRE_KARRAY_k_20_F0_GUARD_61[7:0];
end

always @(*) begin
    largest[7:0] <= WIRE_KARRAY_k_20_D0L1N0F0_DMUX_72[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


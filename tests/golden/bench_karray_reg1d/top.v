////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [7:0] out0,
    output reg  [15:0] out1,
    output reg  out2,
    output reg  [31:0] out3,
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_k_E0_a_7;
reg  [15:0]  REG_k_E0_b_8;
reg   REG_k_E0_c_9;
reg  [31:0]  REG_k_E0_d_10;
reg  [7:0]  REG_k_E1_a_11;
reg  [15:0]  REG_k_E1_b_12;
reg   REG_k_E1_c_13;
reg  [31:0]  REG_k_E1_d_14;
reg  [7:0]  REG_k_E2_a_15;
reg  [15:0]  REG_k_E2_b_16;
reg   REG_k_E2_c_17;
reg  [31:0]  REG_k_E2_d_18;
reg  [7:0]  REG_k_E3_a_19;
reg  [15:0]  REG_k_E3_b_20;
reg   REG_k_E3_c_21;
reg  [31:0]  REG_k_E3_d_22;
reg  [7:0]  REG_k_E4_a_23;
reg  [15:0]  REG_k_E4_b_24;
reg   REG_k_E4_c_25;
reg  [31:0]  REG_k_E4_d_26;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_178;
    // ---- WIRE declarations ----
reg  [7:0]  WIRE_KARRAY_k_27_D0L0N0F0_DMUX_63;
reg  [7:0]  WIRE_KARRAY_k_27_D0L0N1F0_DMUX_67;
reg  [7:0]  WIRE_KARRAY_k_27_D0L1N0F0_DMUX_73;
reg  [7:0]  WIRE_KARRAY_k_27_D0L2N0F0_DMUX_79;
reg  [7:0]  WIRE_KARRAY_k_27_F0_GUARD_84;
reg  [15:0]  WIRE_KARRAY_k_27_D0L0N0F0_DMUX_92;
reg  [15:0]  WIRE_KARRAY_k_27_D0L0N1F0_DMUX_96;
reg  [15:0]  WIRE_KARRAY_k_27_D0L1N0F0_DMUX_102;
reg  [15:0]  WIRE_KARRAY_k_27_D0L2N0F0_DMUX_108;
reg  [15:0]  WIRE_KARRAY_k_27_F0_GUARD_113;
reg   WIRE_KARRAY_k_27_D0L0N0F0_DMUX_121;
reg   WIRE_KARRAY_k_27_D0L0N1F0_DMUX_125;
reg   WIRE_KARRAY_k_27_D0L1N0F0_DMUX_131;
reg   WIRE_KARRAY_k_27_D0L2N0F0_DMUX_137;
reg   WIRE_KARRAY_k_27_F0_GUARD_142;
reg  [31:0]  WIRE_KARRAY_k_27_D0L0N0F0_DMUX_150;
reg  [31:0]  WIRE_KARRAY_k_27_D0L0N1F0_DMUX_154;
reg  [31:0]  WIRE_KARRAY_k_27_D0L1N0F0_DMUX_160;
reg  [31:0]  WIRE_KARRAY_k_27_D0L2N0F0_DMUX_166;
reg  [31:0]  WIRE_KARRAY_k_27_F0_GUARD_171;
reg   WIRE_clk_175;
reg   WIRE_mrst_176;
reg  [2:0]  WIRE_idx_1;
reg  [2:0]  WIRE_ridx_2;
reg  [7:0]  WIRE_src_a_3;
reg  [15:0]  WIRE_src_b_4;
reg   WIRE_src_c_5;
reg  [31:0]  WIRE_src_d_6;
    // ---- VAL declarations ----
wire [2:0]  VAL_WIRE_idx_1_EQ0_C_28 = 3'h0;
wire [2:0]  VAL_WIRE_idx_1_EQ1_C_34 = 3'h1;
wire [2:0]  VAL_WIRE_idx_1_EQ2_C_40 = 3'h2;
wire [2:0]  VAL_WIRE_idx_1_EQ3_C_46 = 3'h3;
wire [2:0]  VAL_WIRE_idx_1_EQ4_C_52 = 3'h4;
wire [2:0]  VAL_WIRE_ridx_2_LT5_C_59 = 3'h5;
wire [7:0]  VAL_KARRAY_k_27_F0_ZERO_83 = 8'h0;
wire [2:0]  VAL_WIRE_ridx_2_LT5_C_88 = 3'h5;
wire [15:0]  VAL_KARRAY_k_27_F0_ZERO_112 = 16'h0;
wire [2:0]  VAL_WIRE_ridx_2_LT5_C_117 = 3'h5;
wire  VAL_KARRAY_k_27_F0_ZERO_141 = 1'b0;
wire [2:0]  VAL_WIRE_ridx_2_LT5_C_146 = 3'h5;
wire [31:0]  VAL_KARRAY_k_27_F0_ZERO_170 = 32'h0;
wire  VAL_start_ST_SET_179 = 1'b1;
wire  VAL_start_ST_UNSET_180 = 1'b0;
wire  VAL_upState_181 = 1'b1;
wire [7:0]  VAL_WIRE_KARRAY_k_27_D0L0N0F0_DMUX_63_DEFAULT_ZERO_207 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_27_D0L0N1F0_DMUX_67_DEFAULT_ZERO_209 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_27_D0L1N0F0_DMUX_73_DEFAULT_ZERO_211 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_27_D0L2N0F0_DMUX_79_DEFAULT_ZERO_213 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_k_27_F0_GUARD_84_DEFAULT_ZERO_215 = 8'h0;
wire [15:0]  VAL_WIRE_KARRAY_k_27_D0L0N0F0_DMUX_92_DEFAULT_ZERO_217 = 16'h0;
wire [15:0]  VAL_WIRE_KARRAY_k_27_D0L0N1F0_DMUX_96_DEFAULT_ZERO_219 = 16'h0;
wire [15:0]  VAL_WIRE_KARRAY_k_27_D0L1N0F0_DMUX_102_DEFAULT_ZERO_221 = 16'h0;
wire [15:0]  VAL_WIRE_KARRAY_k_27_D0L2N0F0_DMUX_108_DEFAULT_ZERO_223 = 16'h0;
wire [15:0]  VAL_WIRE_KARRAY_k_27_F0_GUARD_113_DEFAULT_ZERO_225 = 16'h0;
wire  VAL_WIRE_KARRAY_k_27_D0L0N0F0_DMUX_121_DEFAULT_ZERO_227 = 1'b0;
wire  VAL_WIRE_KARRAY_k_27_D0L0N1F0_DMUX_125_DEFAULT_ZERO_229 = 1'b0;
wire  VAL_WIRE_KARRAY_k_27_D0L1N0F0_DMUX_131_DEFAULT_ZERO_231 = 1'b0;
wire  VAL_WIRE_KARRAY_k_27_D0L2N0F0_DMUX_137_DEFAULT_ZERO_233 = 1'b0;
wire  VAL_WIRE_KARRAY_k_27_F0_GUARD_142_DEFAULT_ZERO_235 = 1'b0;
wire [31:0]  VAL_WIRE_KARRAY_k_27_D0L0N0F0_DMUX_150_DEFAULT_ZERO_237 = 32'h0;
wire [31:0]  VAL_WIRE_KARRAY_k_27_D0L0N1F0_DMUX_154_DEFAULT_ZERO_239 = 32'h0;
wire [31:0]  VAL_WIRE_KARRAY_k_27_D0L1N0F0_DMUX_160_DEFAULT_ZERO_241 = 32'h0;
wire [31:0]  VAL_WIRE_KARRAY_k_27_D0L2N0F0_DMUX_166_DEFAULT_ZERO_243 = 32'h0;
wire [31:0]  VAL_WIRE_KARRAY_k_27_F0_GUARD_171_DEFAULT_ZERO_245 = 32'h0;
wire [2:0]  VAL_WIRE_idx_1_DEFAULT_ZERO_247 = 3'h0;
wire [2:0]  VAL_WIRE_ridx_2_DEFAULT_ZERO_249 = 3'h0;
wire [7:0]  VAL_WIRE_src_a_3_DEFAULT_ZERO_251 = 8'h0;
wire [15:0]  VAL_WIRE_src_b_4_DEFAULT_ZERO_253 = 16'h0;
wire  VAL_WIRE_src_c_5_DEFAULT_ZERO_255 = 1'b0;
wire [31:0]  VAL_WIRE_src_d_6_DEFAULT_ZERO_257 = 32'h0;
    // ---- EXPR declarations ----
wire  EXPR_WIRE_idx_1_EQ0_29;
wire  EXPR_WIRE_idx_1_EQ1_35;
wire  EXPR_WIRE_idx_1_EQ2_41;
wire  EXPR_WIRE_idx_1_EQ3_47;
wire  EXPR_WIRE_idx_1_EQ4_53;
wire  EXPR_WIRE_ridx_2_LT5_60;
wire  EXPR_WIRE_ridx_2_B0_61;
wire  EXPR_WIRE_ridx_2_B0_N_62;
wire  EXPR_WIRE_ridx_2_B1_71;
wire  EXPR_WIRE_ridx_2_B1_N_72;
wire  EXPR_WIRE_ridx_2_B2_77;
wire  EXPR_WIRE_ridx_2_B2_N_78;
wire  EXPR_WIRE_ridx_2_LT5_89;
wire  EXPR_WIRE_ridx_2_B0_90;
wire  EXPR_WIRE_ridx_2_B0_N_91;
wire  EXPR_WIRE_ridx_2_B1_100;
wire  EXPR_WIRE_ridx_2_B1_N_101;
wire  EXPR_WIRE_ridx_2_B2_106;
wire  EXPR_WIRE_ridx_2_B2_N_107;
wire  EXPR_WIRE_ridx_2_LT5_118;
wire  EXPR_WIRE_ridx_2_B0_119;
wire  EXPR_WIRE_ridx_2_B0_N_120;
wire  EXPR_WIRE_ridx_2_B1_129;
wire  EXPR_WIRE_ridx_2_B1_N_130;
wire  EXPR_WIRE_ridx_2_B2_135;
wire  EXPR_WIRE_ridx_2_B2_N_136;
wire  EXPR_WIRE_ridx_2_LT5_147;
wire  EXPR_WIRE_ridx_2_B0_148;
wire  EXPR_WIRE_ridx_2_B0_N_149;
wire  EXPR_WIRE_ridx_2_B1_158;
wire  EXPR_WIRE_ridx_2_B1_N_159;
wire  EXPR_WIRE_ridx_2_B2_164;
wire  EXPR_WIRE_ridx_2_B2_N_165;
wire  EXPR_startExpr_182;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ0_29) begin
        REG_k_E0_a_7[7:0] <= WIRE_src_a_3[7:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ0_29) begin
        REG_k_E0_b_8[15:0] <= WIRE_src_b_4[15:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ0_29) begin
        REG_k_E0_c_9 <= WIRE_src_c_5;
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ0_29) begin
        REG_k_E0_d_10[31:0] <= WIRE_src_d_6[31:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ1_35) begin
        REG_k_E1_a_11[7:0] <= WIRE_src_a_3[7:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ1_35) begin
        REG_k_E1_b_12[15:0] <= WIRE_src_b_4[15:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ1_35) begin
        REG_k_E1_c_13 <= WIRE_src_c_5;
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ1_35) begin
        REG_k_E1_d_14[31:0] <= WIRE_src_d_6[31:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ2_41) begin
        REG_k_E2_a_15[7:0] <= WIRE_src_a_3[7:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ2_41) begin
        REG_k_E2_b_16[15:0] <= WIRE_src_b_4[15:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ2_41) begin
        REG_k_E2_c_17 <= WIRE_src_c_5;
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ2_41) begin
        REG_k_E2_d_18[31:0] <= WIRE_src_d_6[31:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ3_47) begin
        REG_k_E3_a_19[7:0] <= WIRE_src_a_3[7:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ3_47) begin
        REG_k_E3_b_20[15:0] <= WIRE_src_b_4[15:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ3_47) begin
        REG_k_E3_c_21 <= WIRE_src_c_5;
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ3_47) begin
        REG_k_E3_d_22[31:0] <= WIRE_src_d_6[31:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ4_53) begin
        REG_k_E4_a_23[7:0] <= WIRE_src_a_3[7:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ4_53) begin
        REG_k_E4_b_24[15:0] <= WIRE_src_b_4[15:0];
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ4_53) begin
        REG_k_E4_c_25 <= WIRE_src_c_5;
    end
end

always @(posedge WIRE_clk_175) begin
    if (EXPR_WIRE_idx_1_EQ4_53) begin
        REG_k_E4_d_26[31:0] <= WIRE_src_d_6[31:0];
    end
end

always @(posedge WIRE_clk_175) begin
    SR_ST_start_ST_178 <= VAL_start_ST_UNSET_180;
    if (WIRE_mrst_176) begin
        SR_ST_start_ST_178 <= VAL_start_ST_SET_179;
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L0N0F0_DMUX_63[7:0] <= VAL_WIRE_KARRAY_k_27_D0L0N0F0_DMUX_63_DEFAULT_ZERO_207[7:0];
    if (EXPR_WIRE_ridx_2_B0_N_62) begin
        WIRE_KARRAY_k_27_D0L0N0F0_DMUX_63[7:0] <= REG_k_E0_a_7[7:0];
    end else begin
        WIRE_KARRAY_k_27_D0L0N0F0_DMUX_63[7:0] <= REG_k_E1_a_11[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L0N1F0_DMUX_67[7:0] <= VAL_WIRE_KARRAY_k_27_D0L0N1F0_DMUX_67_DEFAULT_ZERO_209[7:0];
    if (EXPR_WIRE_ridx_2_B0_N_62) begin
        WIRE_KARRAY_k_27_D0L0N1F0_DMUX_67[7:0] <= REG_k_E2_a_15[7:0];
    end else begin
        WIRE_KARRAY_k_27_D0L0N1F0_DMUX_67[7:0] <= REG_k_E3_a_19[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L1N0F0_DMUX_73[7:0] <= VAL_WIRE_KARRAY_k_27_D0L1N0F0_DMUX_73_DEFAULT_ZERO_211[7:0];
    if (EXPR_WIRE_ridx_2_B1_N_72) begin
        WIRE_KARRAY_k_27_D0L1N0F0_DMUX_73[7:0] <= WIRE_KARRAY_k_27_D0L0N0F0_DMUX_63[7:0];
    end else begin
        WIRE_KARRAY_k_27_D0L1N0F0_DMUX_73[7:0] <= WIRE_KARRAY_k_27_D0L0N1F0_DMUX_67[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L2N0F0_DMUX_79[7:0] <= VAL_WIRE_KARRAY_k_27_D0L2N0F0_DMUX_79_DEFAULT_ZERO_213[7:0];
    if (EXPR_WIRE_ridx_2_B2_N_78) begin
        WIRE_KARRAY_k_27_D0L2N0F0_DMUX_79[7:0] <= WIRE_KARRAY_k_27_D0L1N0F0_DMUX_73[7:0];
    end else begin
        WIRE_KARRAY_k_27_D0L2N0F0_DMUX_79[7:0] <= REG_k_E4_a_23[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_F0_GUARD_84[7:0] <= VAL_WIRE_KARRAY_k_27_F0_GUARD_84_DEFAULT_ZERO_215[7:0];
    if (EXPR_WIRE_ridx_2_LT5_60) begin
        WIRE_KARRAY_k_27_F0_GUARD_84[7:0] <= WIRE_KARRAY_k_27_D0L2N0F0_DMUX_79[7:0];
    end else begin
        WIRE_KARRAY_k_27_F0_GUARD_84[7:0] <= VAL_KARRAY_k_27_F0_ZERO_83[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L0N0F0_DMUX_92[15:0] <= VAL_WIRE_KARRAY_k_27_D0L0N0F0_DMUX_92_DEFAULT_ZERO_217[15:0];
    if (EXPR_WIRE_ridx_2_B0_N_91) begin
        WIRE_KARRAY_k_27_D0L0N0F0_DMUX_92[15:0] <= REG_k_E0_b_8[15:0];
    end else begin
        WIRE_KARRAY_k_27_D0L0N0F0_DMUX_92[15:0] <= REG_k_E1_b_12[15:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L0N1F0_DMUX_96[15:0] <= VAL_WIRE_KARRAY_k_27_D0L0N1F0_DMUX_96_DEFAULT_ZERO_219[15:0];
    if (EXPR_WIRE_ridx_2_B0_N_91) begin
        WIRE_KARRAY_k_27_D0L0N1F0_DMUX_96[15:0] <= REG_k_E2_b_16[15:0];
    end else begin
        WIRE_KARRAY_k_27_D0L0N1F0_DMUX_96[15:0] <= REG_k_E3_b_20[15:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L1N0F0_DMUX_102[15:0] <= VAL_WIRE_KARRAY_k_27_D0L1N0F0_DMUX_102_DEFAULT_ZERO_221[15:0];
    if (EXPR_WIRE_ridx_2_B1_N_101) begin
        WIRE_KARRAY_k_27_D0L1N0F0_DMUX_102[15:0] <= WIRE_KARRAY_k_27_D0L0N0F0_DMUX_92[15:0];
    end else begin
        WIRE_KARRAY_k_27_D0L1N0F0_DMUX_102[15:0] <= WIRE_KARRAY_k_27_D0L0N1F0_DMUX_96[15:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L2N0F0_DMUX_108[15:0] <= VAL_WIRE_KARRAY_k_27_D0L2N0F0_DMUX_108_DEFAULT_ZERO_223[15:0];
    if (EXPR_WIRE_ridx_2_B2_N_107) begin
        WIRE_KARRAY_k_27_D0L2N0F0_DMUX_108[15:0] <= WIRE_KARRAY_k_27_D0L1N0F0_DMUX_102[15:0];
    end else begin
        WIRE_KARRAY_k_27_D0L2N0F0_DMUX_108[15:0] <= REG_k_E4_b_24[15:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_F0_GUARD_113[15:0] <= VAL_WIRE_KARRAY_k_27_F0_GUARD_113_DEFAULT_ZERO_225[15:0];
    if (EXPR_WIRE_ridx_2_LT5_89) begin
        WIRE_KARRAY_k_27_F0_GUARD_113[15:0] <= WIRE_KARRAY_k_27_D0L2N0F0_DMUX_108[15:0];
    end else begin
        WIRE_KARRAY_k_27_F0_GUARD_113[15:0] <= VAL_KARRAY_k_27_F0_ZERO_112[15:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L0N0F0_DMUX_121 <= VAL_WIRE_KARRAY_k_27_D0L0N0F0_DMUX_121_DEFAULT_ZERO_227;
    if (EXPR_WIRE_ridx_2_B0_N_120) begin
        WIRE_KARRAY_k_27_D0L0N0F0_DMUX_121 <= REG_k_E0_c_9;
    end else begin
        WIRE_KARRAY_k_27_D0L0N0F0_DMUX_121 <= REG_k_E1_c_13;
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L0N1F0_DMUX_125 <= VAL_WIRE_KARRAY_k_27_D0L0N1F0_DMUX_125_DEFAULT_ZERO_229;
    if (EXPR_WIRE_ridx_2_B0_N_120) begin
        WIRE_KARRAY_k_27_D0L0N1F0_DMUX_125 <= REG_k_E2_c_17;
    end else begin
        WIRE_KARRAY_k_27_D0L0N1F0_DMUX_125 <= REG_k_E3_c_21;
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L1N0F0_DMUX_131 <= VAL_WIRE_KARRAY_k_27_D0L1N0F0_DMUX_131_DEFAULT_ZERO_231;
    if (EXPR_WIRE_ridx_2_B1_N_130) begin
        WIRE_KARRAY_k_27_D0L1N0F0_DMUX_131 <= WIRE_KARRAY_k_27_D0L0N0F0_DMUX_121;
    end else begin
        WIRE_KARRAY_k_27_D0L1N0F0_DMUX_131 <= WIRE_KARRAY_k_27_D0L0N1F0_DMUX_125;
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L2N0F0_DMUX_137 <= VAL_WIRE_KARRAY_k_27_D0L2N0F0_DMUX_137_DEFAULT_ZERO_233;
    if (EXPR_WIRE_ridx_2_B2_N_136) begin
        WIRE_KARRAY_k_27_D0L2N0F0_DMUX_137 <= WIRE_KARRAY_k_27_D0L1N0F0_DMUX_131;
    end else begin
        WIRE_KARRAY_k_27_D0L2N0F0_DMUX_137 <= REG_k_E4_c_25;
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_F0_GUARD_142 <= VAL_WIRE_KARRAY_k_27_F0_GUARD_142_DEFAULT_ZERO_235;
    if (EXPR_WIRE_ridx_2_LT5_118) begin
        WIRE_KARRAY_k_27_F0_GUARD_142 <= WIRE_KARRAY_k_27_D0L2N0F0_DMUX_137;
    end else begin
        WIRE_KARRAY_k_27_F0_GUARD_142 <= VAL_KARRAY_k_27_F0_ZERO_141;
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L0N0F0_DMUX_150[31:0] <= VAL_WIRE_KARRAY_k_27_D0L0N0F0_DMUX_150_DEFAULT_ZERO_237[31:0];
    if (EXPR_WIRE_ridx_2_B0_N_149) begin
        WIRE_KARRAY_k_27_D0L0N0F0_DMUX_150[31:0] <= REG_k_E0_d_10[31:0];
    end else begin
        WIRE_KARRAY_k_27_D0L0N0F0_DMUX_150[31:0] <= REG_k_E1_d_14[31:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L0N1F0_DMUX_154[31:0] <= VAL_WIRE_KARRAY_k_27_D0L0N1F0_DMUX_154_DEFAULT_ZERO_239[31:0];
    if (EXPR_WIRE_ridx_2_B0_N_149) begin
        WIRE_KARRAY_k_27_D0L0N1F0_DMUX_154[31:0] <= REG_k_E2_d_18[31:0];
    end else begin
        WIRE_KARRAY_k_27_D0L0N1F0_DMUX_154[31:0] <= REG_k_E3_d_22[31:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L1N0F0_DMUX_160[31:0] <= VAL_WIRE_KARRAY_k_27_D0L1N0F0_DMUX_160_DEFAULT_ZERO_241[31:0];
    if (EXPR_WIRE_ridx_2_B1_N_159) begin
        WIRE_KARRAY_k_27_D0L1N0F0_DMUX_160[31:0] <= WIRE_KARRAY_k_27_D0L0N0F0_DMUX_150[31:0];
    end else begin
        WIRE_KARRAY_k_27_D0L1N0F0_DMUX_160[31:0] <= WIRE_KARRAY_k_27_D0L0N1F0_DMUX_154[31:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_D0L2N0F0_DMUX_166[31:0] <= VAL_WIRE_KARRAY_k_27_D0L2N0F0_DMUX_166_DEFAULT_ZERO_243[31:0];
    if (EXPR_WIRE_ridx_2_B2_N_165) begin
        WIRE_KARRAY_k_27_D0L2N0F0_DMUX_166[31:0] <= WIRE_KARRAY_k_27_D0L1N0F0_DMUX_160[31:0];
    end else begin
        WIRE_KARRAY_k_27_D0L2N0F0_DMUX_166[31:0] <= REG_k_E4_d_26[31:0];
    end
end

always @(*) begin
    WIRE_KARRAY_k_27_F0_GUARD_171[31:0] <= VAL_WIRE_KARRAY_k_27_F0_GUARD_171_DEFAULT_ZERO_245[31:0];
    if (EXPR_WIRE_ridx_2_LT5_147) begin
        WIRE_KARRAY_k_27_F0_GUARD_171[31:0] <= WIRE_KARRAY_k_27_D0L2N0F0_DMUX_166[31:0];
    end else begin
        WIRE_KARRAY_k_27_F0_GUARD_171[31:0] <= VAL_KARRAY_k_27_F0_ZERO_170[31:0];
    end
end

always @(*) begin
    WIRE_clk_175 <= clk;
end

always @(*) begin
    WIRE_mrst_176 <= mrst;
end

always @(*) begin
    WIRE_idx_1[2:0] <= VAL_WIRE_idx_1_DEFAULT_ZERO_247[2:0];
end

always @(*) begin
    WIRE_ridx_2[2:0] <= VAL_WIRE_ridx_2_DEFAULT_ZERO_249[2:0];
end

always @(*) begin
    WIRE_src_a_3[7:0] <= VAL_WIRE_src_a_3_DEFAULT_ZERO_251[7:0];
end

always @(*) begin
    WIRE_src_b_4[15:0] <= VAL_WIRE_src_b_4_DEFAULT_ZERO_253[15:0];
end

always @(*) begin
    WIRE_src_c_5 <= VAL_WIRE_src_c_5_DEFAULT_ZERO_255;
end

always @(*) begin
    WIRE_src_d_6[31:0] <= VAL_WIRE_src_d_6_DEFAULT_ZERO_257[31:0];
end

assign EXPR_WIRE_idx_1_EQ0_29 = WIRE_idx_1 == VAL_WIRE_idx_1_EQ0_C_28;

assign EXPR_WIRE_idx_1_EQ1_35 = WIRE_idx_1 == VAL_WIRE_idx_1_EQ1_C_34;

assign EXPR_WIRE_idx_1_EQ2_41 = WIRE_idx_1 == VAL_WIRE_idx_1_EQ2_C_40;

assign EXPR_WIRE_idx_1_EQ3_47 = WIRE_idx_1 == VAL_WIRE_idx_1_EQ3_C_46;

assign EXPR_WIRE_idx_1_EQ4_53 = WIRE_idx_1 == VAL_WIRE_idx_1_EQ4_C_52;

assign EXPR_WIRE_ridx_2_LT5_60 = WIRE_ridx_2 < VAL_WIRE_ridx_2_LT5_C_59;

assign EXPR_WIRE_ridx_2_B0_61 = WIRE_ridx_2[0:0];

assign EXPR_WIRE_ridx_2_B0_N_62 = ~EXPR_WIRE_ridx_2_B0_61;

assign EXPR_WIRE_ridx_2_B1_71 = WIRE_ridx_2[1:1];

assign EXPR_WIRE_ridx_2_B1_N_72 = ~EXPR_WIRE_ridx_2_B1_71;

assign EXPR_WIRE_ridx_2_B2_77 = WIRE_ridx_2[2:2];

assign EXPR_WIRE_ridx_2_B2_N_78 = ~EXPR_WIRE_ridx_2_B2_77;

assign EXPR_WIRE_ridx_2_LT5_89 = WIRE_ridx_2 < VAL_WIRE_ridx_2_LT5_C_88;

assign EXPR_WIRE_ridx_2_B0_90 = WIRE_ridx_2[0:0];

assign EXPR_WIRE_ridx_2_B0_N_91 = ~EXPR_WIRE_ridx_2_B0_90;

assign EXPR_WIRE_ridx_2_B1_100 = WIRE_ridx_2[1:1];

assign EXPR_WIRE_ridx_2_B1_N_101 = ~EXPR_WIRE_ridx_2_B1_100;

assign EXPR_WIRE_ridx_2_B2_106 = WIRE_ridx_2[2:2];

assign EXPR_WIRE_ridx_2_B2_N_107 = ~EXPR_WIRE_ridx_2_B2_106;

assign EXPR_WIRE_ridx_2_LT5_118 = WIRE_ridx_2 < VAL_WIRE_ridx_2_LT5_C_117;

assign EXPR_WIRE_ridx_2_B0_119 = WIRE_ridx_2[0:0];

assign EXPR_WIRE_ridx_2_B0_N_120 = ~EXPR_WIRE_ridx_2_B0_119;

assign EXPR_WIRE_ridx_2_B1_129 = WIRE_ridx_2[1:1];

assign EXPR_WIRE_ridx_2_B1_N_130 = ~EXPR_WIRE_ridx_2_B1_129;

assign EXPR_WIRE_ridx_2_B2_135 = WIRE_ridx_2[2:2];

assign EXPR_WIRE_ridx_2_B2_N_136 = ~EXPR_WIRE_ridx_2_B2_135;

assign EXPR_WIRE_ridx_2_LT5_147 = WIRE_ridx_2 < VAL_WIRE_ridx_2_LT5_C_146;

assign EXPR_WIRE_ridx_2_B0_148 = WIRE_ridx_2[0:0];

assign EXPR_WIRE_ridx_2_B0_N_149 = ~EXPR_WIRE_ridx_2_B0_148;

assign EXPR_WIRE_ridx_2_B1_158 = WIRE_ridx_2[1:1];

assign EXPR_WIRE_ridx_2_B1_N_159 = ~EXPR_WIRE_ridx_2_B1_158;

assign EXPR_WIRE_ridx_2_B2_164 = WIRE_ridx_2[2:2];

assign EXPR_WIRE_ridx_2_B2_N_165 = ~EXPR_WIRE_ridx_2_B2_164;

assign EXPR_startExpr_182 = SR_ST_start_ST_178 == VAL_upState_181;

always @(*) begin
    out0[7:0] <= WIRE_KARRAY_k_27_F0_GUARD_84[7:0];
end

always @(*) begin
    out1[15:0] <= WIRE_KARRAY_k_27_F0_GUARD_113[15:0];
end

always @(*) begin
    out2 <= WIRE_KARRAY_k_27_F0_GUARD_142;
end

always @(*) begin
    out3[31:0] <= WIRE_KARRAY_k_27_F0_GUARD_171[31:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


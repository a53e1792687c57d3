////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [7:0] res,
    output reg  [7:0] out,
    output reg  [1:0] clip,
    output reg  [7:0] ops,
    input wire clk,
    input wire mrst,
    input wire [1:0] op,
    input wire [7:0] a,
    input wire [7:0] b
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_res_4;
reg  [7:0]  REG_out_6;
reg  [1:0]  REG_clip_8;
reg  [7:0]  REG_ops_10;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_66;
reg   SR_ST_seq_state_41_0_ST_94;
reg   SR_ST_seq_state_41_1_ST_98;
reg   SR_ST_seq_state_49_0_ST_111;
reg   SR_ST_seq_state_49_1_ST_115;
reg   SR_ST_seq_state_57_0_ST_130;
reg   SR_ST_seq_state_57_1_ST_134;
reg   SR_ST_seq_state_24_0_ST_179;
reg   SR_ST_seq_state_24_1_ST_183;
    // ---- WIRE declarations ----
reg   WIRE_clk_63;
reg   WIRE_mrst_64;
reg  [1:0]  WIRE_op_1;
reg  [7:0]  WIRE_a_2;
reg  [7:0]  WIRE_b_3;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_67 = 1'b1;
wire  VAL_start_ST_UNSET_68 = 1'b0;
wire  VAL_upState_69 = 1'b1;
wire  VAL_seq_state_41_0_ST_SET_95 = 1'b1;
wire  VAL_seq_state_41_0_ST_UNSET_96 = 1'b0;
wire  VAL_seq_state_41_1_ST_SET_99 = 1'b1;
wire  VAL_seq_state_41_1_ST_UNSET_100 = 1'b0;
wire  VAL_seq_state_49_0_ST_SET_112 = 1'b1;
wire  VAL_seq_state_49_0_ST_UNSET_113 = 1'b0;
wire  VAL_seq_state_49_1_ST_SET_116 = 1'b1;
wire  VAL_seq_state_49_1_ST_UNSET_117 = 1'b0;
wire  VAL_seq_state_57_0_ST_SET_131 = 1'b1;
wire  VAL_seq_state_57_0_ST_UNSET_132 = 1'b0;
wire  VAL_seq_state_57_1_ST_SET_135 = 1'b1;
wire  VAL_seq_state_57_1_ST_UNSET_136 = 1'b0;
wire  VAL_seq_state_24_0_ST_SET_180 = 1'b1;
wire  VAL_seq_state_24_0_ST_UNSET_181 = 1'b0;
wire  VAL_seq_state_24_1_ST_SET_184 = 1'b1;
wire  VAL_seq_state_24_1_ST_UNSET_185 = 1'b0;
wire [1:0]  VAL_WIRE_op_1_DEFAULT_ZERO_216 = 2'h0;
wire [7:0]  VAL_WIRE_a_2_DEFAULT_ZERO_218 = 8'h0;
wire [7:0]  VAL_WIRE_b_3_DEFAULT_ZERO_220 = 8'h0;
wire [7:0]  VAL_res_reset_5 = 8'h0;
wire [7:0]  VAL_out_reset_7 = 8'h0;
wire [1:0]  VAL_clip_reset_9 = 2'h0;
wire [7:0]  VAL_ops_reset_11 = 8'h0;
wire [7:0]  VAL_over_c_16 = 8'hc8;
wire [7:0]  VAL_under_c_18 = 8'h14;
wire [7:0]  VAL_count_c_20 = 8'h1;
wire  VAL_run_always_22 = 1'b1;
wire [7:0]  VAL_const_c_42 = 8'hc8;
wire [1:0]  VAL_const_c_45 = 2'h1;
wire [7:0]  VAL_const_c_50 = 8'h14;
wire [1:0]  VAL_const_c_53 = 2'h2;
wire [1:0]  VAL_const_c_60 = 2'h0;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_70;
wire  EXPR_pseudo_init_expr_148;
wire  EXPR_cif_not_cond_40_150;
wire  EXPR_node_logic_expr_151;
wire  EXPR_cif_not_elif_40_0_152;
wire  EXPR_node_logic_expr_153;
wire  EXPR_pseudo_init_expr_154;
wire  EXPR_node_logic_expr_156;
wire  EXPR_node_logic_expr_157;
wire  EXPR_cond_dis_expr_160;
wire  EXPR_cond_dis_expr_166;
wire  EXPR_cond_dis_expr_172;
wire  EXPR_pseudo_init_expr_195;
wire  EXPR_cwhile_not_cond_23_197;
wire  EXPR_pseudo_init_expr_198;
wire  EXPR_node_logic_expr_200;
wire  EXPR_cond_dis_expr_203;
wire  EXPR_node_logic_expr_207;
wire [7:0]  EXPR_alu0_12;
wire [7:0]  EXPR_alu1_13;
wire [7:0]  EXPR_alu2_14;
wire [7:0]  EXPR_alu3_15;
wire  EXPR_over_17;
wire  EXPR_under_19;
wire [7:0]  EXPR_count_21;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_63) begin
    if (SR_ST_seq_state_24_0_ST_179) begin
        case (WIRE_op_1)
            0: begin
                REG_res_4[7:0] <= EXPR_alu0_12[7:0];
            end
            1: begin
                REG_res_4[7:0] <= EXPR_alu1_13[7:0];
            end
            2: begin
                REG_res_4[7:0] <= EXPR_alu2_14[7:0];
            end
            3: begin
                REG_res_4[7:0] <= EXPR_alu3_15[7:0];
            end
        endcase
    end
    if (WIRE_mrst_64) begin
        REG_res_4[7:0] <= VAL_res_reset_5[7:0];
    end
end

always @(posedge WIRE_clk_63) begin
    if (SR_ST_seq_state_41_0_ST_94) begin
        REG_out_6[7:0] <= VAL_const_c_42[7:0];
    end
    if (SR_ST_seq_state_49_0_ST_111) begin
        REG_out_6[7:0] <= VAL_const_c_50[7:0];
    end
    if (SR_ST_seq_state_57_0_ST_130) begin
        REG_out_6[7:0] <= REG_res_4[7:0];
    end
    if (WIRE_mrst_64) begin
        REG_out_6[7:0] <= VAL_out_reset_7[7:0];
    end
end

always @(posedge WIRE_clk_63) begin
    if (SR_ST_seq_state_41_1_ST_98) begin
        REG_clip_8[1:0] <= VAL_const_c_45[1:0];
    end
    if (SR_ST_seq_state_49_1_ST_115) begin
        REG_clip_8[1:0] <= VAL_const_c_53[1:0];
    end
    if (SR_ST_seq_state_57_1_ST_134) begin
        REG_clip_8[1:0] <= VAL_const_c_60[1:0];
    end
    if (WIRE_mrst_64) begin
        REG_clip_8[1:0] <= VAL_clip_reset_9[1:0];
    end
end

always @(posedge WIRE_clk_63) begin
    if (SR_ST_seq_state_24_1_ST_183) begin
        REG_ops_10[7:0] <= EXPR_count_21[7:0];
    end
    if (WIRE_mrst_64) begin
        REG_ops_10[7:0] <= VAL_ops_reset_11[7:0];
    end
end

always @(posedge WIRE_clk_63) begin
    SR_ST_start_ST_66 <= VAL_start_ST_UNSET_68;
    if (WIRE_mrst_64) begin
        SR_ST_start_ST_66 <= VAL_start_ST_SET_67;
    end
end

always @(posedge WIRE_clk_63) begin
    SR_ST_seq_state_41_0_ST_94 <= VAL_seq_state_41_0_ST_UNSET_96;
    if (EXPR_cond_dis_expr_160) begin
        SR_ST_seq_state_41_0_ST_94 <= VAL_seq_state_41_0_ST_SET_95;
    end
    if (WIRE_mrst_64) begin
        SR_ST_seq_state_41_0_ST_94 <= VAL_seq_state_41_0_ST_UNSET_96;
    end
end

always @(posedge WIRE_clk_63) begin
    SR_ST_seq_state_41_1_ST_98 <= VAL_seq_state_41_1_ST_UNSET_100;
    if (SR_ST_seq_state_41_0_ST_94) begin
        SR_ST_seq_state_41_1_ST_98 <= VAL_seq_state_41_1_ST_SET_99;
    end
    if (WIRE_mrst_64) begin
        SR_ST_seq_state_41_1_ST_98 <= VAL_seq_state_41_1_ST_UNSET_100;
    end
end

always @(posedge WIRE_clk_63) begin
    SR_ST_seq_state_49_0_ST_111 <= VAL_seq_state_49_0_ST_UNSET_113;
    if (EXPR_cond_dis_expr_166) begin
        SR_ST_seq_state_49_0_ST_111 <= VAL_seq_state_49_0_ST_SET_112;
    end
    if (WIRE_mrst_64) begin
        SR_ST_seq_state_49_0_ST_111 <= VAL_seq_state_49_0_ST_UNSET_113;
    end
end

always @(posedge WIRE_clk_63) begin
    SR_ST_seq_state_49_1_ST_115 <= VAL_seq_state_49_1_ST_UNSET_117;
    if (SR_ST_seq_state_49_0_ST_111) begin
        SR_ST_seq_state_49_1_ST_115 <= VAL_seq_state_49_1_ST_SET_116;
    end
    if (WIRE_mrst_64) begin
        SR_ST_seq_state_49_1_ST_115 <= VAL_seq_state_49_1_ST_UNSET_117;
    end
end

always @(posedge WIRE_clk_63) begin
    SR_ST_seq_state_57_0_ST_130 <= VAL_seq_state_57_0_ST_UNSET_132;
    if (EXPR_cond_dis_expr_172) begin
        SR_ST_seq_state_57_0_ST_130 <= VAL_seq_state_57_0_ST_SET_131;
    end
    if (WIRE_mrst_64) begin
        SR_ST_seq_state_57_0_ST_130 <= VAL_seq_state_57_0_ST_UNSET_132;
    end
end

always @(posedge WIRE_clk_63) begin
    SR_ST_seq_state_57_1_ST_134 <= VAL_seq_state_57_1_ST_UNSET_136;
    if (SR_ST_seq_state_57_0_ST_130) begin
        SR_ST_seq_state_57_1_ST_134 <= VAL_seq_state_57_1_ST_SET_135;
    end
    if (WIRE_mrst_64) begin
        SR_ST_seq_state_57_1_ST_134 <= VAL_seq_state_57_1_ST_UNSET_136;
    end
end

always @(posedge WIRE_clk_63) begin
    SR_ST_seq_state_24_0_ST_179 <= VAL_seq_state_24_0_ST_UNSET_181;
    if (EXPR_cond_dis_expr_203) begin
        SR_ST_seq_state_24_0_ST_179 <= VAL_seq_state_24_0_ST_SET_180;
    end
    if (WIRE_mrst_64) begin
        SR_ST_seq_state_24_0_ST_179 <= VAL_seq_state_24_0_ST_UNSET_181;
    end
end

always @(posedge WIRE_clk_63) begin
    SR_ST_seq_state_24_1_ST_183 <= VAL_seq_state_24_1_ST_UNSET_185;
    if (SR_ST_seq_state_24_0_ST_179) begin
        SR_ST_seq_state_24_1_ST_183 <= VAL_seq_state_24_1_ST_SET_184;
    end
    if (WIRE_mrst_64) begin
        SR_ST_seq_state_24_1_ST_183 <= VAL_seq_state_24_1_ST_UNSET_185;
    end
end

always @(*) begin
    WIRE_clk_63 <= clk;
end

always @(*) begin
    WIRE_mrst_64 <= mrst;
end

always @(*) begin
    WIRE_op_1[1:0] <= VAL_WIRE_op_1_DEFAULT_ZERO_216[1:0];
    WIRE_op_1[1:0] <= op[1:0];
end

always @(*) begin
    WIRE_a_2[7:0] <= VAL_WIRE_a_2_DEFAULT_ZERO_218[7:0];
    WIRE_a_2[7:0] <= a[7:0];
end

always @(*) begin
    WIRE_b_3[7:0] <= VAL_WIRE_b_3_DEFAULT_ZERO_220[7:0];
    WIRE_b_3[7:0] <= b[7:0];
end

assign EXPR_startExpr_70 = SR_ST_start_ST_66 == VAL_upState_69;

assign EXPR_pseudo_init_expr_148 = SR_ST_seq_state_24_1_ST_183;

assign EXPR_cif_not_cond_40_150 = ~EXPR_over_17;

assign EXPR_node_logic_expr_151 = EXPR_under_19 & EXPR_cif_not_cond_40_150;

assign EXPR_cif_not_elif_40_0_152 = ~EXPR_under_19;

assign EXPR_node_logic_expr_153 = EXPR_cif_not_cond_40_150 & EXPR_cif_not_elif_40_0_152;

assign EXPR_pseudo_init_expr_154 = EXPR_node_logic_expr_157;

assign EXPR_node_logic_expr_156 = SR_ST_seq_state_41_1_ST_98 | SR_ST_seq_state_49_1_ST_115;

assign EXPR_node_logic_expr_157 = EXPR_node_logic_expr_156 | SR_ST_seq_state_57_1_ST_134;

assign EXPR_cond_dis_expr_160 = EXPR_over_17 & EXPR_pseudo_init_expr_148;

assign EXPR_cond_dis_expr_166 = EXPR_node_logic_expr_151 & EXPR_pseudo_init_expr_148;

assign EXPR_cond_dis_expr_172 = EXPR_node_logic_expr_153 & EXPR_pseudo_init_expr_148;

assign EXPR_pseudo_init_expr_195 = EXPR_node_logic_expr_207;

assign EXPR_cwhile_not_cond_23_197 = ~VAL_run_always_22;

assign EXPR_pseudo_init_expr_198 = EXPR_node_logic_expr_200;

assign EXPR_node_logic_expr_200 = EXPR_pseudo_init_expr_195 & EXPR_cwhile_not_cond_23_197;

assign EXPR_cond_dis_expr_203 = VAL_run_always_22 & EXPR_pseudo_init_expr_195;

assign EXPR_node_logic_expr_207 = EXPR_pseudo_init_expr_154 | EXPR_startExpr_70;

assign EXPR_alu0_12 = WIRE_a_2 + WIRE_b_3;

assign EXPR_alu1_13 = WIRE_a_2 - WIRE_b_3;

assign EXPR_alu2_14 = WIRE_a_2 & WIRE_b_3;

assign EXPR_alu3_15 = WIRE_a_2 ^ WIRE_b_3;

assign EXPR_over_17 = REG_res_4 > VAL_over_c_16;

assign EXPR_under_19 = REG_res_4 < VAL_under_c_18;

assign EXPR_count_21 = REG_ops_10 + VAL_count_c_20;

always @(*) begin
    res[7:0] <= REG_res_4[7:0];
end

always @(*) begin
    out[7:0] <= REG_out_6[7:0];
end

always @(*) begin
    clip[1:0] <= REG_clip_8[1:0];
end

always @(*) begin
    ops[7:0] <= REG_ops_10[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


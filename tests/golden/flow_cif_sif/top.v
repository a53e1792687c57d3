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
reg   SR_ST_seq_state_11_0_ST_67;
reg   SR_ST_seq_state_16_0_ST_74;
reg   SR_ST_seq_state_16_1_ST_78;
reg   SR_ST_seq_state_24_0_ST_93;
reg   SR_ST_seq_state_29_0_ST_132;
reg   SR_ST_seq_state_34_0_ST_139;
reg   SR_ST_sif_cond_28_ST_148;
reg   SR_ST_seq_state_40_0_ST_175;
reg   SR_ST_seq_state_9_3_ST_197;
reg   SR_ST_seq_state_48_0_ST_214;
    // ---- WIRE declarations ----
reg   WIRE_clk_52;
reg   WIRE_mrst_53;
reg   WIRE_c_7;
reg   WIRE_d_8;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_56 = 1'b1;
wire  VAL_start_ST_UNSET_57 = 1'b0;
wire  VAL_upState_58 = 1'b1;
wire  VAL_seq_state_11_0_ST_SET_68 = 1'b1;
wire  VAL_seq_state_11_0_ST_UNSET_69 = 1'b0;
wire  VAL_seq_state_16_0_ST_SET_75 = 1'b1;
wire  VAL_seq_state_16_0_ST_UNSET_76 = 1'b0;
wire  VAL_seq_state_16_1_ST_SET_79 = 1'b1;
wire  VAL_seq_state_16_1_ST_UNSET_80 = 1'b0;
wire  VAL_seq_state_24_0_ST_SET_94 = 1'b1;
wire  VAL_seq_state_24_0_ST_UNSET_95 = 1'b0;
wire  VAL_seq_state_29_0_ST_SET_133 = 1'b1;
wire  VAL_seq_state_29_0_ST_UNSET_134 = 1'b0;
wire  VAL_seq_state_34_0_ST_SET_140 = 1'b1;
wire  VAL_seq_state_34_0_ST_UNSET_141 = 1'b0;
wire  VAL_sif_cond_28_ST_SET_149 = 1'b1;
wire  VAL_sif_cond_28_ST_UNSET_150 = 1'b0;
wire  VAL_seq_state_40_0_ST_SET_176 = 1'b1;
wire  VAL_seq_state_40_0_ST_UNSET_177 = 1'b0;
wire  VAL_seq_state_9_3_ST_SET_198 = 1'b1;
wire  VAL_seq_state_9_3_ST_UNSET_199 = 1'b0;
wire  VAL_seq_state_48_0_ST_SET_215 = 1'b1;
wire  VAL_seq_state_48_0_ST_UNSET_216 = 1'b0;
wire  VAL_WIRE_c_7_DEFAULT_ZERO_239 = 1'b0;
wire  VAL_WIRE_d_8_DEFAULT_ZERO_241 = 1'b0;
wire [7:0]  VAL_x_reset_2 = 8'h0;
wire [7:0]  VAL_y_reset_4 = 8'h0;
wire [7:0]  VAL_z_reset_6 = 8'h0;
wire [7:0]  VAL_const_c_12 = 8'h1;
wire [7:0]  VAL_const_c_17 = 8'h2;
wire [7:0]  VAL_const_c_20 = 8'h2;
wire [7:0]  VAL_const_c_25 = 8'h3;
wire [7:0]  VAL_const_c_30 = 8'h1;
wire [7:0]  VAL_const_c_35 = 8'h3;
wire [7:0]  VAL_const_c_41 = 8'h1;
wire [7:0]  VAL_const_c_44 = 8'h4;
wire [7:0]  VAL_const_c_49 = 8'h2;
    // ---- EXPR declarations ----
wire  EXPR_low_bit_CONDSLICE_38;
wire  EXPR_startExpr_59;
wire  EXPR_pseudo_init_expr_101;
wire  EXPR_cif_not_cond_10_103;
wire  EXPR_node_logic_expr_104;
wire  EXPR_cif_not_elif_10_0_105;
wire  EXPR_node_logic_expr_106;
wire  EXPR_pseudo_init_expr_107;
wire  EXPR_node_logic_expr_109;
wire  EXPR_node_logic_expr_110;
wire  EXPR_cond_dis_expr_113;
wire  EXPR_cond_dis_expr_119;
wire  EXPR_cond_dis_expr_125;
wire  EXPR_cif_not_cond_28_151;
wire  EXPR_node_logic_expr_152;
wire  EXPR_cif_not_elif_28_0_153;
wire  EXPR_node_logic_expr_154;
wire  EXPR_pseudo_init_expr_155;
wire  EXPR_node_logic_expr_157;
wire  EXPR_node_logic_expr_158;
wire  EXPR_node_logic_expr_159;
wire  EXPR_cond_dis_expr_162;
wire  EXPR_cond_dis_expr_168;
wire  EXPR_pseudo_init_expr_181;
wire  EXPR_cif_not_cond_39_183;
wire  EXPR_pseudo_init_expr_184;
wire  EXPR_node_logic_expr_186;
wire  EXPR_node_logic_expr_187;
wire  EXPR_cond_dis_expr_190;
wire  EXPR_pseudo_init_expr_220;
wire  EXPR_cif_not_cond_47_222;
wire  EXPR_pseudo_init_expr_223;
wire  EXPR_node_logic_expr_225;
wire  EXPR_node_logic_expr_226;
wire  EXPR_cond_dis_expr_229;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_52) begin
    if (SR_ST_seq_state_11_0_ST_67) begin
        REG_x_1[7:0] <= VAL_const_c_12[7:0];
    end
    if (SR_ST_seq_state_16_0_ST_74) begin
        REG_x_1[7:0] <= VAL_const_c_17[7:0];
    end
    if (SR_ST_seq_state_24_0_ST_93) begin
        REG_x_1[7:0] <= VAL_const_c_25[7:0];
    end
    if (SR_ST_seq_state_9_3_ST_197) begin
        REG_x_1[7:0] <= VAL_const_c_44[7:0];
    end
    if (WIRE_mrst_53) begin
        REG_x_1[7:0] <= VAL_x_reset_2[7:0];
    end
end

always @(posedge WIRE_clk_52) begin
    if (SR_ST_seq_state_16_1_ST_78) begin
        REG_y_3[7:0] <= VAL_const_c_20[7:0];
    end
    if (SR_ST_seq_state_29_0_ST_132) begin
        REG_y_3[7:0] <= VAL_const_c_30[7:0];
    end
    if (SR_ST_seq_state_34_0_ST_139) begin
        REG_y_3[7:0] <= VAL_const_c_35[7:0];
    end
    if (WIRE_mrst_53) begin
        REG_y_3[7:0] <= VAL_y_reset_4[7:0];
    end
end

always @(posedge WIRE_clk_52) begin
    if (SR_ST_seq_state_40_0_ST_175) begin
        REG_z_5[7:0] <= VAL_const_c_41[7:0];
    end
    if (SR_ST_seq_state_48_0_ST_214) begin
        REG_z_5[7:0] <= VAL_const_c_49[7:0];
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
    SR_ST_seq_state_11_0_ST_67 <= VAL_seq_state_11_0_ST_UNSET_69;
    if (EXPR_cond_dis_expr_113) begin
        SR_ST_seq_state_11_0_ST_67 <= VAL_seq_state_11_0_ST_SET_68;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_11_0_ST_67 <= VAL_seq_state_11_0_ST_UNSET_69;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_16_0_ST_74 <= VAL_seq_state_16_0_ST_UNSET_76;
    if (EXPR_cond_dis_expr_119) begin
        SR_ST_seq_state_16_0_ST_74 <= VAL_seq_state_16_0_ST_SET_75;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_16_0_ST_74 <= VAL_seq_state_16_0_ST_UNSET_76;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_16_1_ST_78 <= VAL_seq_state_16_1_ST_UNSET_80;
    if (SR_ST_seq_state_16_0_ST_74) begin
        SR_ST_seq_state_16_1_ST_78 <= VAL_seq_state_16_1_ST_SET_79;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_16_1_ST_78 <= VAL_seq_state_16_1_ST_UNSET_80;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_24_0_ST_93 <= VAL_seq_state_24_0_ST_UNSET_95;
    if (EXPR_cond_dis_expr_125) begin
        SR_ST_seq_state_24_0_ST_93 <= VAL_seq_state_24_0_ST_SET_94;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_24_0_ST_93 <= VAL_seq_state_24_0_ST_UNSET_95;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_29_0_ST_132 <= VAL_seq_state_29_0_ST_UNSET_134;
    if (EXPR_cond_dis_expr_162) begin
        SR_ST_seq_state_29_0_ST_132 <= VAL_seq_state_29_0_ST_SET_133;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_29_0_ST_132 <= VAL_seq_state_29_0_ST_UNSET_134;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_34_0_ST_139 <= VAL_seq_state_34_0_ST_UNSET_141;
    if (EXPR_cond_dis_expr_168) begin
        SR_ST_seq_state_34_0_ST_139 <= VAL_seq_state_34_0_ST_SET_140;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_34_0_ST_139 <= VAL_seq_state_34_0_ST_UNSET_141;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_sif_cond_28_ST_148 <= VAL_sif_cond_28_ST_UNSET_150;
    if (EXPR_pseudo_init_expr_107) begin
        SR_ST_sif_cond_28_ST_148 <= VAL_sif_cond_28_ST_SET_149;
    end
    if (WIRE_mrst_53) begin
        SR_ST_sif_cond_28_ST_148 <= VAL_sif_cond_28_ST_UNSET_150;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_40_0_ST_175 <= VAL_seq_state_40_0_ST_UNSET_177;
    if (EXPR_cond_dis_expr_190) begin
        SR_ST_seq_state_40_0_ST_175 <= VAL_seq_state_40_0_ST_SET_176;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_40_0_ST_175 <= VAL_seq_state_40_0_ST_UNSET_177;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_9_3_ST_197 <= VAL_seq_state_9_3_ST_UNSET_199;
    if (EXPR_pseudo_init_expr_184) begin
        SR_ST_seq_state_9_3_ST_197 <= VAL_seq_state_9_3_ST_SET_198;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_9_3_ST_197 <= VAL_seq_state_9_3_ST_UNSET_199;
    end
end

always @(posedge WIRE_clk_52) begin
    SR_ST_seq_state_48_0_ST_214 <= VAL_seq_state_48_0_ST_UNSET_216;
    if (EXPR_cond_dis_expr_229) begin
        SR_ST_seq_state_48_0_ST_214 <= VAL_seq_state_48_0_ST_SET_215;
    end
    if (WIRE_mrst_53) begin
        SR_ST_seq_state_48_0_ST_214 <= VAL_seq_state_48_0_ST_UNSET_216;
    end
end

always @(*) begin
    WIRE_clk_52 <= clk;
end

always @(*) begin
    WIRE_mrst_53 <= mrst;
end

always @(*) begin
    WIRE_c_7 <= VAL_WIRE_c_7_DEFAULT_ZERO_239;
    WIRE_c_7 <= c;
end

always @(*) begin
    WIRE_d_8 <= VAL_WIRE_d_8_DEFAULT_ZERO_241;
    WIRE_d_8 <= d;
end

assign EXPR_low_bit_CONDSLICE_38 = REG_x_1[0:0];

assign EXPR_startExpr_59 = SR_ST_start_ST_55 == VAL_upState_58;

assign EXPR_pseudo_init_expr_101 = EXPR_startExpr_59;

assign EXPR_cif_not_cond_10_103 = ~WIRE_c_7;

assign EXPR_node_logic_expr_104 = WIRE_d_8 & EXPR_cif_not_cond_10_103;

assign EXPR_cif_not_elif_10_0_105 = ~WIRE_d_8;

assign EXPR_node_logic_expr_106 = EXPR_cif_not_cond_10_103 & EXPR_cif_not_elif_10_0_105;

assign EXPR_pseudo_init_expr_107 = EXPR_node_logic_expr_110;

assign EXPR_node_logic_expr_109 = SR_ST_seq_state_11_0_ST_67 | SR_ST_seq_state_16_1_ST_78;

assign EXPR_node_logic_expr_110 = EXPR_node_logic_expr_109 | SR_ST_seq_state_24_0_ST_93;

assign EXPR_cond_dis_expr_113 = WIRE_c_7 & EXPR_pseudo_init_expr_101;

assign EXPR_cond_dis_expr_119 = EXPR_node_logic_expr_104 & EXPR_pseudo_init_expr_101;

assign EXPR_cond_dis_expr_125 = EXPR_node_logic_expr_106 & EXPR_pseudo_init_expr_101;

assign EXPR_cif_not_cond_28_151 = ~WIRE_d_8;

assign EXPR_node_logic_expr_152 = WIRE_c_7 & EXPR_cif_not_cond_28_151;

assign EXPR_cif_not_elif_28_0_153 = ~WIRE_c_7;

assign EXPR_node_logic_expr_154 = EXPR_cif_not_cond_28_151 & EXPR_cif_not_elif_28_0_153;

assign EXPR_pseudo_init_expr_155 = EXPR_node_logic_expr_159;

assign EXPR_node_logic_expr_157 = SR_ST_seq_state_29_0_ST_132 | SR_ST_seq_state_34_0_ST_139;

assign EXPR_node_logic_expr_158 = SR_ST_sif_cond_28_ST_148 & EXPR_node_logic_expr_154;

assign EXPR_node_logic_expr_159 = EXPR_node_logic_expr_157 | EXPR_node_logic_expr_158;

assign EXPR_cond_dis_expr_162 = WIRE_d_8 & SR_ST_sif_cond_28_ST_148;

assign EXPR_cond_dis_expr_168 = EXPR_node_logic_expr_152 & SR_ST_sif_cond_28_ST_148;

assign EXPR_pseudo_init_expr_181 = EXPR_pseudo_init_expr_155;

assign EXPR_cif_not_cond_39_183 = ~EXPR_low_bit_CONDSLICE_38;

assign EXPR_pseudo_init_expr_184 = EXPR_node_logic_expr_187;

assign EXPR_node_logic_expr_186 = EXPR_pseudo_init_expr_181 & EXPR_cif_not_cond_39_183;

assign EXPR_node_logic_expr_187 = SR_ST_seq_state_40_0_ST_175 | EXPR_node_logic_expr_186;

assign EXPR_cond_dis_expr_190 = EXPR_low_bit_CONDSLICE_38 & EXPR_pseudo_init_expr_181;

assign EXPR_pseudo_init_expr_220 = EXPR_startExpr_59;

assign EXPR_cif_not_cond_47_222 = ~WIRE_c_7;

assign EXPR_pseudo_init_expr_223 = EXPR_node_logic_expr_226;

assign EXPR_node_logic_expr_225 = EXPR_pseudo_init_expr_220 & EXPR_cif_not_cond_47_222;

assign EXPR_node_logic_expr_226 = SR_ST_seq_state_48_0_ST_214 | EXPR_node_logic_expr_225;

assign EXPR_cond_dis_expr_229 = WIRE_c_7 & EXPR_pseudo_init_expr_220;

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


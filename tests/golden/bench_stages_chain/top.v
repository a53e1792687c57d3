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
reg   SR_ST_start_ST_52;
reg   SR_ST_zync_state_27_ST_66;
reg   SR_ST_seq_state_22_0_ST_79;
reg   SR_ST_pip_wait4syn_21_ST_95;
reg   SR_ST_zync_state_39_ST_119;
reg   SR_ST_seq_state_34_0_ST_132;
reg   SR_ST_pip_wait4syn_33_ST_148;
reg   SR_ST_seq_state_46_0_ST_170;
reg   SR_ST_pip_wait4syn_45_ST_178;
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
reg   WIRE_clk_49;
reg   WIRE_mrst_50;
    // ---- VAL declarations ----
wire  VAL_arb0_REQ0_19 = 1'b1;
wire  VAL_start_ST_SET_53 = 1'b1;
wire  VAL_start_ST_UNSET_54 = 1'b0;
wire  VAL_upState_55 = 1'b1;
wire  VAL_zync_state_27_ST_SET_67 = 1'b1;
wire  VAL_zync_state_27_ST_UNSET_68 = 1'b0;
wire  VAL_seq_state_22_0_ST_SET_80 = 1'b1;
wire  VAL_seq_state_22_0_ST_UNSET_81 = 1'b0;
wire  VAL_pip_wait4syn_21_ST_SET_96 = 1'b1;
wire  VAL_pip_wait4syn_21_ST_UNSET_97 = 1'b0;
wire  VAL_pip_zero_21_100 = 1'b0;
wire  VAL_zync_state_39_ST_SET_120 = 1'b1;
wire  VAL_zync_state_39_ST_UNSET_121 = 1'b0;
wire  VAL_seq_state_34_0_ST_SET_133 = 1'b1;
wire  VAL_seq_state_34_0_ST_UNSET_134 = 1'b0;
wire  VAL_pip_wait4syn_33_ST_SET_149 = 1'b1;
wire  VAL_pip_wait4syn_33_ST_UNSET_150 = 1'b0;
wire  VAL_pip_zero_33_153 = 1'b0;
wire  VAL_seq_state_46_0_ST_SET_171 = 1'b1;
wire  VAL_seq_state_46_0_ST_UNSET_172 = 1'b0;
wire  VAL_pip_wait4syn_45_ST_SET_179 = 1'b1;
wire  VAL_pip_wait4syn_45_ST_UNSET_180 = 1'b0;
wire  VAL_pip_zero_45_183 = 1'b0;
wire  VAL_WIRE_arb0_MREQ_2_DEFAULT_ZERO_203 = 1'b0;
wire  VAL_WIRE_arb1_MREQ_4_DEFAULT_ZERO_205 = 1'b0;
wire  VAL_WIRE_arb2_MREQ_6_DEFAULT_ZERO_207 = 1'b0;
wire  VAL_WIRE_arb0_ACK0_20_DEFAULT_ZERO_209 = 1'b0;
wire  VAL_WIRE_arb1_REQ0_25_DEFAULT_ZERO_211 = 1'b0;
wire  VAL_WIRE_arb1_ACK0_26_DEFAULT_ZERO_213 = 1'b0;
wire  VAL_WIRE_arb1_REQ1_31_DEFAULT_ZERO_215 = 1'b0;
wire  VAL_WIRE_arb1_ACK1_32_DEFAULT_ZERO_217 = 1'b0;
wire  VAL_WIRE_arb2_REQ0_37_DEFAULT_ZERO_219 = 1'b0;
wire  VAL_WIRE_arb2_ACK0_38_DEFAULT_ZERO_221 = 1'b0;
wire  VAL_WIRE_arb2_REQ1_43_DEFAULT_ZERO_223 = 1'b0;
wire  VAL_WIRE_arb2_ACK1_44_DEFAULT_ZERO_225 = 1'b0;
wire [7:0]  VAL_inc0_c_10 = 8'h1;
wire [7:0]  VAL_inc1_c_12 = 8'h1;
wire [7:0]  VAL_inc2_c_14 = 8'h1;
wire [7:0]  VAL_z0_16 = 8'h0;
wire [7:0]  VAL_z1_17 = 8'h0;
wire [7:0]  VAL_z2_18 = 8'h0;
wire [7:0]  VAL_const_c_28 = 8'h0;
wire [7:0]  VAL_const_c_40 = 8'h0;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_56;
wire  EXPR_zync_no_grant_27_70;
wire  EXPR_node_logic_expr_71;
wire  EXPR_pseudo_init_expr_73;
wire  EXPR_node_logic_expr_75;
wire  EXPR_cond_dis_expr_85;
wire  EXPR_pip_no_mreq_21_93;
wire  EXPR_pseudo_init_expr_98;
wire  EXPR_cond_dis_expr_104;
wire  EXPR_cond_dis_expr_110;
wire  EXPR_zync_no_grant_39_123;
wire  EXPR_node_logic_expr_124;
wire  EXPR_pseudo_init_expr_126;
wire  EXPR_node_logic_expr_128;
wire  EXPR_cond_dis_expr_138;
wire  EXPR_pip_no_mreq_33_146;
wire  EXPR_pseudo_init_expr_151;
wire  EXPR_cond_dis_expr_157;
wire  EXPR_cond_dis_expr_163;
wire  EXPR_pip_no_mreq_45_176;
wire  EXPR_pseudo_init_expr_181;
wire  EXPR_cond_dis_expr_187;
wire  EXPR_cond_dis_expr_193;
wire  EXPR_node_logic_expr_227;
wire  EXPR_node_logic_expr_228;
wire  EXPR_node_logic_expr_229;
wire  EXPR_node_logic_expr_230;
wire  EXPR_node_logic_expr_231;
wire  EXPR_node_logic_expr_232;
wire  EXPR_arb_ack_mack_234;
wire  EXPR_node_logic_expr_236;
wire  EXPR_arb_ack_mack_238;
wire  EXPR_arb_ack_mack_240;
wire  EXPR_arb_same_inv_241;
wire  EXPR_arb_ack_same_242;
wire  EXPR_node_logic_expr_244;
wire  EXPR_arb_ack_mack_246;
wire  EXPR_arb_ack_mack_248;
wire  EXPR_arb_same_inv_249;
wire  EXPR_arb_ack_same_250;
wire [7:0]  EXPR_inc0_11;
wire [7:0]  EXPR_inc1_13;
wire [7:0]  EXPR_inc2_15;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_49) begin
    if (EXPR_node_logic_expr_71) begin
        REG_r0_7[7:0] <= VAL_const_c_28[7:0];
    end
    if (SR_ST_seq_state_22_0_ST_79) begin
        REG_r0_7[7:0] <= EXPR_inc0_11[7:0];
    end
    if (WIRE_mrst_50) begin
        REG_r0_7[7:0] <= VAL_z0_16[7:0];
    end
end

always @(posedge WIRE_clk_49) begin
    if (EXPR_node_logic_expr_124) begin
        REG_r1_8[7:0] <= VAL_const_c_40[7:0];
    end
    if (SR_ST_seq_state_34_0_ST_132) begin
        REG_r1_8[7:0] <= EXPR_inc1_13[7:0];
    end
    if (WIRE_mrst_50) begin
        REG_r1_8[7:0] <= VAL_z1_17[7:0];
    end
end

always @(posedge WIRE_clk_49) begin
    if (SR_ST_seq_state_46_0_ST_170) begin
        REG_r2_9[7:0] <= EXPR_inc2_15[7:0];
    end
    if (WIRE_mrst_50) begin
        REG_r2_9[7:0] <= VAL_z2_18[7:0];
    end
end

always @(posedge WIRE_clk_49) begin
    SR_ST_start_ST_52 <= VAL_start_ST_UNSET_54;
    if (WIRE_mrst_50) begin
        SR_ST_start_ST_52 <= VAL_start_ST_SET_53;
    end
end

always @(posedge WIRE_clk_49) begin
    SR_ST_zync_state_27_ST_66 <= VAL_zync_state_27_ST_UNSET_68;
    if (EXPR_cond_dis_expr_85) begin
        SR_ST_zync_state_27_ST_66 <= VAL_zync_state_27_ST_SET_67;
    end
    if (SR_ST_seq_state_22_0_ST_79) begin
        SR_ST_zync_state_27_ST_66 <= VAL_zync_state_27_ST_SET_67;
    end
    if (WIRE_mrst_50) begin
        SR_ST_zync_state_27_ST_66 <= VAL_zync_state_27_ST_UNSET_68;
    end
end

always @(posedge WIRE_clk_49) begin
    SR_ST_seq_state_22_0_ST_79 <= VAL_seq_state_22_0_ST_UNSET_81;
    if (EXPR_cond_dis_expr_110) begin
        SR_ST_seq_state_22_0_ST_79 <= VAL_seq_state_22_0_ST_SET_80;
    end
    if (WIRE_mrst_50) begin
        SR_ST_seq_state_22_0_ST_79 <= VAL_seq_state_22_0_ST_UNSET_81;
    end
end

always @(posedge WIRE_clk_49) begin
    SR_ST_pip_wait4syn_21_ST_95 <= VAL_pip_wait4syn_21_ST_UNSET_97;
    if (EXPR_cond_dis_expr_104) begin
        SR_ST_pip_wait4syn_21_ST_95 <= VAL_pip_wait4syn_21_ST_SET_96;
    end
    if (WIRE_mrst_50) begin
        SR_ST_pip_wait4syn_21_ST_95 <= VAL_pip_wait4syn_21_ST_UNSET_97;
    end
end

always @(posedge WIRE_clk_49) begin
    SR_ST_zync_state_39_ST_119 <= VAL_zync_state_39_ST_UNSET_121;
    if (EXPR_cond_dis_expr_138) begin
        SR_ST_zync_state_39_ST_119 <= VAL_zync_state_39_ST_SET_120;
    end
    if (SR_ST_seq_state_34_0_ST_132) begin
        SR_ST_zync_state_39_ST_119 <= VAL_zync_state_39_ST_SET_120;
    end
    if (WIRE_mrst_50) begin
        SR_ST_zync_state_39_ST_119 <= VAL_zync_state_39_ST_UNSET_121;
    end
end

always @(posedge WIRE_clk_49) begin
    SR_ST_seq_state_34_0_ST_132 <= VAL_seq_state_34_0_ST_UNSET_134;
    if (EXPR_cond_dis_expr_163) begin
        SR_ST_seq_state_34_0_ST_132 <= VAL_seq_state_34_0_ST_SET_133;
    end
    if (WIRE_mrst_50) begin
        SR_ST_seq_state_34_0_ST_132 <= VAL_seq_state_34_0_ST_UNSET_134;
    end
end

always @(posedge WIRE_clk_49) begin
    SR_ST_pip_wait4syn_33_ST_148 <= VAL_pip_wait4syn_33_ST_UNSET_150;
    if (EXPR_cond_dis_expr_157) begin
        SR_ST_pip_wait4syn_33_ST_148 <= VAL_pip_wait4syn_33_ST_SET_149;
    end
    if (WIRE_mrst_50) begin
        SR_ST_pip_wait4syn_33_ST_148 <= VAL_pip_wait4syn_33_ST_UNSET_150;
    end
end

always @(posedge WIRE_clk_49) begin
    SR_ST_seq_state_46_0_ST_170 <= VAL_seq_state_46_0_ST_UNSET_172;
    if (EXPR_cond_dis_expr_193) begin
        SR_ST_seq_state_46_0_ST_170 <= VAL_seq_state_46_0_ST_SET_171;
    end
    if (WIRE_mrst_50) begin
        SR_ST_seq_state_46_0_ST_170 <= VAL_seq_state_46_0_ST_UNSET_172;
    end
end

always @(posedge WIRE_clk_49) begin
    SR_ST_pip_wait4syn_45_ST_178 <= VAL_pip_wait4syn_45_ST_UNSET_180;
    if (EXPR_cond_dis_expr_187) begin
        SR_ST_pip_wait4syn_45_ST_178 <= VAL_pip_wait4syn_45_ST_SET_179;
    end
    if (WIRE_mrst_50) begin
        SR_ST_pip_wait4syn_45_ST_178 <= VAL_pip_wait4syn_45_ST_UNSET_180;
    end
end

always @(*) begin
    WIRE_arb0_MREQ_2 <= VAL_WIRE_arb0_MREQ_2_DEFAULT_ZERO_203;
    WIRE_arb0_MREQ_2 <= VAL_arb0_REQ0_19;
end

always @(*) begin
    WIRE_arb1_MREQ_4 <= VAL_WIRE_arb1_MREQ_4_DEFAULT_ZERO_205;
    WIRE_arb1_MREQ_4 <= EXPR_node_logic_expr_236;
end

always @(*) begin
    WIRE_arb2_MREQ_6 <= VAL_WIRE_arb2_MREQ_6_DEFAULT_ZERO_207;
    WIRE_arb2_MREQ_6 <= EXPR_node_logic_expr_244;
end

always @(*) begin
    WIRE_arb0_ACK0_20 <= VAL_WIRE_arb0_ACK0_20_DEFAULT_ZERO_209;
    WIRE_arb0_ACK0_20 <= EXPR_arb_ack_mack_234;
end

always @(*) begin
    WIRE_arb1_REQ0_25 <= VAL_WIRE_arb1_REQ0_25_DEFAULT_ZERO_211;
    WIRE_arb1_REQ0_25 <= SR_ST_zync_state_27_ST_66;
end

always @(*) begin
    WIRE_arb1_ACK0_26 <= VAL_WIRE_arb1_ACK0_26_DEFAULT_ZERO_213;
    WIRE_arb1_ACK0_26 <= EXPR_arb_ack_mack_238;
end

always @(*) begin
    WIRE_arb1_REQ1_31 <= VAL_WIRE_arb1_REQ1_31_DEFAULT_ZERO_215;
end

always @(*) begin
    WIRE_arb1_ACK1_32 <= VAL_WIRE_arb1_ACK1_32_DEFAULT_ZERO_217;
    WIRE_arb1_ACK1_32 <= EXPR_arb_ack_same_242;
end

always @(*) begin
    WIRE_arb2_REQ0_37 <= VAL_WIRE_arb2_REQ0_37_DEFAULT_ZERO_219;
    WIRE_arb2_REQ0_37 <= SR_ST_zync_state_39_ST_119;
end

always @(*) begin
    WIRE_arb2_ACK0_38 <= VAL_WIRE_arb2_ACK0_38_DEFAULT_ZERO_221;
    WIRE_arb2_ACK0_38 <= EXPR_arb_ack_mack_246;
end

always @(*) begin
    WIRE_arb2_REQ1_43 <= VAL_WIRE_arb2_REQ1_43_DEFAULT_ZERO_223;
end

always @(*) begin
    WIRE_arb2_ACK1_44 <= VAL_WIRE_arb2_ACK1_44_DEFAULT_ZERO_225;
    WIRE_arb2_ACK1_44 <= EXPR_arb_ack_same_250;
end

always @(*) begin
    WIRE_clk_49 <= clk;
end

always @(*) begin
    WIRE_mrst_50 <= mrst;
end

assign EXPR_startExpr_56 = SR_ST_start_ST_52 == VAL_upState_55;

assign EXPR_zync_no_grant_27_70 = ~WIRE_arb1_ACK0_26;

assign EXPR_node_logic_expr_71 = WIRE_arb1_ACK0_26 & SR_ST_zync_state_27_ST_66;

assign EXPR_pseudo_init_expr_73 = EXPR_node_logic_expr_75;

assign EXPR_node_logic_expr_75 = SR_ST_zync_state_27_ST_66 & WIRE_arb1_ACK0_26;

assign EXPR_cond_dis_expr_85 = EXPR_zync_no_grant_27_70 & SR_ST_zync_state_27_ST_66;

assign EXPR_pip_no_mreq_21_93 = ~WIRE_arb0_MREQ_2;

assign EXPR_pseudo_init_expr_98 = EXPR_node_logic_expr_228;

assign EXPR_cond_dis_expr_104 = EXPR_pip_no_mreq_21_93 & EXPR_pseudo_init_expr_98;

assign EXPR_cond_dis_expr_110 = WIRE_arb0_MREQ_2 & EXPR_pseudo_init_expr_98;

assign EXPR_zync_no_grant_39_123 = ~WIRE_arb2_ACK0_38;

assign EXPR_node_logic_expr_124 = WIRE_arb2_ACK0_38 & SR_ST_zync_state_39_ST_119;

assign EXPR_pseudo_init_expr_126 = EXPR_node_logic_expr_128;

assign EXPR_node_logic_expr_128 = SR_ST_zync_state_39_ST_119 & WIRE_arb2_ACK0_38;

assign EXPR_cond_dis_expr_138 = EXPR_zync_no_grant_39_123 & SR_ST_zync_state_39_ST_119;

assign EXPR_pip_no_mreq_33_146 = ~WIRE_arb1_MREQ_4;

assign EXPR_pseudo_init_expr_151 = EXPR_node_logic_expr_230;

assign EXPR_cond_dis_expr_157 = EXPR_pip_no_mreq_33_146 & EXPR_pseudo_init_expr_151;

assign EXPR_cond_dis_expr_163 = WIRE_arb1_MREQ_4 & EXPR_pseudo_init_expr_151;

assign EXPR_pip_no_mreq_45_176 = ~WIRE_arb2_MREQ_6;

assign EXPR_pseudo_init_expr_181 = EXPR_node_logic_expr_232;

assign EXPR_cond_dis_expr_187 = EXPR_pip_no_mreq_45_176 & EXPR_pseudo_init_expr_181;

assign EXPR_cond_dis_expr_193 = WIRE_arb2_MREQ_6 & EXPR_pseudo_init_expr_181;

assign EXPR_node_logic_expr_227 = EXPR_pseudo_init_expr_73 | SR_ST_pip_wait4syn_21_ST_95;

assign EXPR_node_logic_expr_228 = EXPR_node_logic_expr_227 | EXPR_startExpr_56;

assign EXPR_node_logic_expr_229 = EXPR_pseudo_init_expr_126 | SR_ST_pip_wait4syn_33_ST_148;

assign EXPR_node_logic_expr_230 = EXPR_node_logic_expr_229 | EXPR_startExpr_56;

assign EXPR_node_logic_expr_231 = SR_ST_seq_state_46_0_ST_170 | SR_ST_pip_wait4syn_45_ST_178;

assign EXPR_node_logic_expr_232 = EXPR_node_logic_expr_231 | EXPR_startExpr_56;

assign EXPR_arb_ack_mack_234 = VAL_arb0_REQ0_19 & EXPR_pseudo_init_expr_98;

assign EXPR_node_logic_expr_236 = WIRE_arb1_REQ0_25 | WIRE_arb1_REQ1_31;

assign EXPR_arb_ack_mack_238 = WIRE_arb1_REQ0_25 & EXPR_pseudo_init_expr_151;

assign EXPR_arb_ack_mack_240 = WIRE_arb1_REQ1_31 & EXPR_pseudo_init_expr_151;

assign EXPR_arb_same_inv_241 = ~WIRE_arb1_REQ0_25;

assign EXPR_arb_ack_same_242 = EXPR_arb_ack_mack_240 & EXPR_arb_same_inv_241;

assign EXPR_node_logic_expr_244 = WIRE_arb2_REQ0_37 | WIRE_arb2_REQ1_43;

assign EXPR_arb_ack_mack_246 = WIRE_arb2_REQ0_37 & EXPR_pseudo_init_expr_181;

assign EXPR_arb_ack_mack_248 = WIRE_arb2_REQ1_43 & EXPR_pseudo_init_expr_181;

assign EXPR_arb_same_inv_249 = ~WIRE_arb2_REQ0_37;

assign EXPR_arb_ack_same_250 = EXPR_arb_ack_mack_248 & EXPR_arb_same_inv_249;

assign EXPR_inc0_11 = REG_r0_7 + VAL_inc0_c_10;

assign EXPR_inc1_13 = REG_r1_8 + VAL_inc1_c_12;

assign EXPR_inc2_15 = REG_r2_9 + VAL_inc2_c_14;

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


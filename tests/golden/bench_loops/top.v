////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [15:0] acc,
    input wire clk,
    input wire mrst,
    input wire go
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [15:0]  REG_acc_2;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_33;
reg   SR_ST_seq_state_7_0_ST_45;
reg   SR_ST_seq_state_7_1_ST_49;
reg   SR_ST_seq_state_15_0_ST_89;
reg   SR_ST_seq_state_15_1_ST_93;
reg   SR_ST_seq_state_23_0_ST_133;
reg   SR_ST_seq_state_23_1_ST_137;
    // ---- CNT_REG declarations ----
reg   CNT_REG_cloop_cnt_6_CNT_62;
reg  [1:0]  CNT_REG_cloop_cnt_14_CNT_106;
reg  [1:0]  CNT_REG_cloop_cnt_22_CNT_150;
    // ---- WIRE declarations ----
reg   WIRE_clk_30;
reg   WIRE_mrst_31;
reg   WIRE_go_1;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_34 = 1'b1;
wire  VAL_start_ST_UNSET_35 = 1'b0;
wire  VAL_upState_36 = 1'b1;
wire  VAL_seq_state_7_0_ST_SET_46 = 1'b1;
wire  VAL_seq_state_7_0_ST_UNSET_47 = 1'b0;
wire  VAL_seq_state_7_1_ST_SET_50 = 1'b1;
wire  VAL_seq_state_7_1_ST_UNSET_51 = 1'b0;
wire  VAL_CNT_REG_cloop_cnt_6_CNT_62_LAST_CYCLE_63 = 1'b1;
wire  VAL_CNT_REG_cloop_cnt_6_CNT_62_ZERO_64 = 1'b0;
wire  VAL_CNT_REG_cloop_cnt_6_CNT_62_INC_VAL_66 = 1'b1;
wire  VAL_seq_state_15_0_ST_SET_90 = 1'b1;
wire  VAL_seq_state_15_0_ST_UNSET_91 = 1'b0;
wire  VAL_seq_state_15_1_ST_SET_94 = 1'b1;
wire  VAL_seq_state_15_1_ST_UNSET_95 = 1'b0;
wire [1:0]  VAL_CNT_REG_cloop_cnt_14_CNT_106_LAST_CYCLE_107 = 2'h2;
wire [1:0]  VAL_CNT_REG_cloop_cnt_14_CNT_106_ZERO_108 = 2'h0;
wire [1:0]  VAL_CNT_REG_cloop_cnt_14_CNT_106_INC_VAL_110 = 2'h1;
wire  VAL_seq_state_23_0_ST_SET_134 = 1'b1;
wire  VAL_seq_state_23_0_ST_UNSET_135 = 1'b0;
wire  VAL_seq_state_23_1_ST_SET_138 = 1'b1;
wire  VAL_seq_state_23_1_ST_UNSET_139 = 1'b0;
wire [1:0]  VAL_CNT_REG_cloop_cnt_22_CNT_150_LAST_CYCLE_151 = 2'h3;
wire [1:0]  VAL_CNT_REG_cloop_cnt_22_CNT_150_ZERO_152 = 2'h0;
wire [1:0]  VAL_CNT_REG_cloop_cnt_22_CNT_150_INC_VAL_154 = 2'h1;
wire  VAL_WIRE_go_1_DEFAULT_ZERO_194 = 1'b0;
wire [15:0]  VAL_zero_3 = 16'h0;
wire [15:0]  VAL_const_c_8 = 16'h0;
wire [15:0]  VAL_const_c_11 = 16'h1;
wire [15:0]  VAL_const_c_16 = 16'h0;
wire [15:0]  VAL_const_c_19 = 16'h1;
wire [15:0]  VAL_const_c_24 = 16'h0;
wire [15:0]  VAL_const_c_27 = 16'h1;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_37;
wire  EXPR_CNT_REG_cloop_cnt_6_CNT_62_AT_LAST_65;
wire  EXPR_CNT_REG_cloop_cnt_6_CNT_62_INC_67;
wire  EXPR_cond_dis_expr_71;
wire  EXPR_pseudo_init_expr_75;
wire  EXPR_cloop_not_last_6_77;
wire  EXPR_pseudo_init_expr_78;
wire  EXPR_node_logic_expr_80;
wire  EXPR_CNT_REG_cloop_cnt_14_CNT_106_AT_LAST_109;
wire [1:0]  EXPR_CNT_REG_cloop_cnt_14_CNT_106_INC_111;
wire  EXPR_cond_dis_expr_115;
wire  EXPR_pseudo_init_expr_119;
wire  EXPR_cloop_not_last_14_121;
wire  EXPR_pseudo_init_expr_122;
wire  EXPR_node_logic_expr_124;
wire  EXPR_CNT_REG_cloop_cnt_22_CNT_150_AT_LAST_153;
wire [1:0]  EXPR_CNT_REG_cloop_cnt_22_CNT_150_INC_155;
wire  EXPR_cond_dis_expr_159;
wire  EXPR_pseudo_init_expr_163;
wire  EXPR_cloop_not_last_22_165;
wire  EXPR_pseudo_init_expr_166;
wire  EXPR_node_logic_expr_168;
wire  EXPR_node_logic_expr_176;
wire  EXPR_node_logic_expr_177;
wire  EXPR_node_logic_expr_178;
wire  EXPR_node_logic_expr_179;
wire  EXPR_pseudo_init_expr_182;
wire  EXPR_cwhile_not_cond_4_184;
wire  EXPR_pseudo_init_expr_185;
wire  EXPR_node_logic_expr_187;
wire  EXPR_node_logic_expr_188;
wire  EXPR_node_logic_expr_189;
wire  EXPR_node_logic_expr_190;
wire  EXPR_node_logic_expr_191;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_30) begin
    if (SR_ST_seq_state_7_0_ST_45) begin
        REG_acc_2[15:0] <= VAL_const_c_8[15:0];
    end
    if (SR_ST_seq_state_7_1_ST_49) begin
        REG_acc_2[15:0] <= VAL_const_c_11[15:0];
    end
    if (SR_ST_seq_state_15_0_ST_89) begin
        REG_acc_2[15:0] <= VAL_const_c_16[15:0];
    end
    if (SR_ST_seq_state_15_1_ST_93) begin
        REG_acc_2[15:0] <= VAL_const_c_19[15:0];
    end
    if (SR_ST_seq_state_23_0_ST_133) begin
        REG_acc_2[15:0] <= VAL_const_c_24[15:0];
    end
    if (SR_ST_seq_state_23_1_ST_137) begin
        REG_acc_2[15:0] <= VAL_const_c_27[15:0];
    end
    if (WIRE_mrst_31) begin
        REG_acc_2[15:0] <= VAL_zero_3[15:0];
    end
end

always @(posedge WIRE_clk_30) begin
    SR_ST_start_ST_33 <= VAL_start_ST_UNSET_35;
    if (WIRE_mrst_31) begin
        SR_ST_start_ST_33 <= VAL_start_ST_SET_34;
    end
end

always @(posedge WIRE_clk_30) begin
    SR_ST_seq_state_7_0_ST_45 <= VAL_seq_state_7_0_ST_UNSET_47;
    if (EXPR_pseudo_init_expr_75) begin
        SR_ST_seq_state_7_0_ST_45 <= VAL_seq_state_7_0_ST_SET_46;
    end
    if (WIRE_mrst_31) begin
        SR_ST_seq_state_7_0_ST_45 <= VAL_seq_state_7_0_ST_UNSET_47;
    end
end

always @(posedge WIRE_clk_30) begin
    SR_ST_seq_state_7_1_ST_49 <= VAL_seq_state_7_1_ST_UNSET_51;
    if (SR_ST_seq_state_7_0_ST_45) begin
        SR_ST_seq_state_7_1_ST_49 <= VAL_seq_state_7_1_ST_SET_50;
    end
    if (WIRE_mrst_31) begin
        SR_ST_seq_state_7_1_ST_49 <= VAL_seq_state_7_1_ST_UNSET_51;
    end
end

always @(posedge WIRE_clk_30) begin
    SR_ST_seq_state_15_0_ST_89 <= VAL_seq_state_15_0_ST_UNSET_91;
    if (EXPR_pseudo_init_expr_119) begin
        SR_ST_seq_state_15_0_ST_89 <= VAL_seq_state_15_0_ST_SET_90;
    end
    if (WIRE_mrst_31) begin
        SR_ST_seq_state_15_0_ST_89 <= VAL_seq_state_15_0_ST_UNSET_91;
    end
end

always @(posedge WIRE_clk_30) begin
    SR_ST_seq_state_15_1_ST_93 <= VAL_seq_state_15_1_ST_UNSET_95;
    if (SR_ST_seq_state_15_0_ST_89) begin
        SR_ST_seq_state_15_1_ST_93 <= VAL_seq_state_15_1_ST_SET_94;
    end
    if (WIRE_mrst_31) begin
        SR_ST_seq_state_15_1_ST_93 <= VAL_seq_state_15_1_ST_UNSET_95;
    end
end

always @(posedge WIRE_clk_30) begin
    SR_ST_seq_state_23_0_ST_133 <= VAL_seq_state_23_0_ST_UNSET_135;
    if (EXPR_pseudo_init_expr_163) begin
        SR_ST_seq_state_23_0_ST_133 <= VAL_seq_state_23_0_ST_SET_134;
    end
    if (WIRE_mrst_31) begin
        SR_ST_seq_state_23_0_ST_133 <= VAL_seq_state_23_0_ST_UNSET_135;
    end
end

always @(posedge WIRE_clk_30) begin
    SR_ST_seq_state_23_1_ST_137 <= VAL_seq_state_23_1_ST_UNSET_139;
    if (SR_ST_seq_state_23_0_ST_133) begin
        SR_ST_seq_state_23_1_ST_137 <= VAL_seq_state_23_1_ST_SET_138;
    end
    if (WIRE_mrst_31) begin
        SR_ST_seq_state_23_1_ST_137 <= VAL_seq_state_23_1_ST_UNSET_139;
    end
end

always @(posedge WIRE_clk_30) begin
    if (SR_ST_seq_state_7_1_ST_49) begin
        CNT_REG_cloop_cnt_6_CNT_62 <= EXPR_CNT_REG_cloop_cnt_6_CNT_62_INC_67;
    end
    if (EXPR_cond_dis_expr_71) begin
        CNT_REG_cloop_cnt_6_CNT_62 <= VAL_CNT_REG_cloop_cnt_6_CNT_62_ZERO_64;
    end
    if (WIRE_mrst_31) begin
        CNT_REG_cloop_cnt_6_CNT_62 <= VAL_CNT_REG_cloop_cnt_6_CNT_62_ZERO_64;
    end
end

always @(posedge WIRE_clk_30) begin
    if (SR_ST_seq_state_15_1_ST_93) begin
        CNT_REG_cloop_cnt_14_CNT_106[1:0] <= EXPR_CNT_REG_cloop_cnt_14_CNT_106_INC_111[1:0];
    end
    if (EXPR_cond_dis_expr_115) begin
        CNT_REG_cloop_cnt_14_CNT_106[1:0] <= VAL_CNT_REG_cloop_cnt_14_CNT_106_ZERO_108[1:0];
    end
    if (WIRE_mrst_31) begin
        CNT_REG_cloop_cnt_14_CNT_106[1:0] <= VAL_CNT_REG_cloop_cnt_14_CNT_106_ZERO_108[1:0];
    end
end

always @(posedge WIRE_clk_30) begin
    if (SR_ST_seq_state_23_1_ST_137) begin
        CNT_REG_cloop_cnt_22_CNT_150[1:0] <= EXPR_CNT_REG_cloop_cnt_22_CNT_150_INC_155[1:0];
    end
    if (EXPR_cond_dis_expr_159) begin
        CNT_REG_cloop_cnt_22_CNT_150[1:0] <= VAL_CNT_REG_cloop_cnt_22_CNT_150_ZERO_152[1:0];
    end
    if (WIRE_mrst_31) begin
        CNT_REG_cloop_cnt_22_CNT_150[1:0] <= VAL_CNT_REG_cloop_cnt_22_CNT_150_ZERO_152[1:0];
    end
end

always @(*) begin
    WIRE_clk_30 <= clk;
end

always @(*) begin
    WIRE_mrst_31 <= mrst;
end

always @(*) begin
    WIRE_go_1 <= VAL_WIRE_go_1_DEFAULT_ZERO_194;
    WIRE_go_1 <= go;
end

assign EXPR_startExpr_37 = SR_ST_start_ST_33 == VAL_upState_36;

assign EXPR_CNT_REG_cloop_cnt_6_CNT_62_AT_LAST_65 = CNT_REG_cloop_cnt_6_CNT_62 == VAL_CNT_REG_cloop_cnt_6_CNT_62_LAST_CYCLE_63;

assign EXPR_CNT_REG_cloop_cnt_6_CNT_62_INC_67 = CNT_REG_cloop_cnt_6_CNT_62 + VAL_CNT_REG_cloop_cnt_6_CNT_62_INC_VAL_66;

assign EXPR_cond_dis_expr_71 = EXPR_CNT_REG_cloop_cnt_6_CNT_62_AT_LAST_65 & SR_ST_seq_state_7_1_ST_49;

assign EXPR_pseudo_init_expr_75 = EXPR_node_logic_expr_190;

assign EXPR_cloop_not_last_6_77 = ~EXPR_CNT_REG_cloop_cnt_6_CNT_62_AT_LAST_65;

assign EXPR_pseudo_init_expr_78 = EXPR_node_logic_expr_80;

assign EXPR_node_logic_expr_80 = SR_ST_seq_state_7_1_ST_49 & EXPR_CNT_REG_cloop_cnt_6_CNT_62_AT_LAST_65;

assign EXPR_CNT_REG_cloop_cnt_14_CNT_106_AT_LAST_109 = CNT_REG_cloop_cnt_14_CNT_106[1:0] == VAL_CNT_REG_cloop_cnt_14_CNT_106_LAST_CYCLE_107[1:0];

assign EXPR_CNT_REG_cloop_cnt_14_CNT_106_INC_111 = CNT_REG_cloop_cnt_14_CNT_106[1:0] + VAL_CNT_REG_cloop_cnt_14_CNT_106_INC_VAL_110[1:0];

assign EXPR_cond_dis_expr_115 = EXPR_CNT_REG_cloop_cnt_14_CNT_106_AT_LAST_109 & SR_ST_seq_state_15_1_ST_93;

assign EXPR_pseudo_init_expr_119 = EXPR_node_logic_expr_177;

assign EXPR_cloop_not_last_14_121 = ~EXPR_CNT_REG_cloop_cnt_14_CNT_106_AT_LAST_109;

assign EXPR_pseudo_init_expr_122 = EXPR_node_logic_expr_124;

assign EXPR_node_logic_expr_124 = SR_ST_seq_state_15_1_ST_93 & EXPR_CNT_REG_cloop_cnt_14_CNT_106_AT_LAST_109;

assign EXPR_CNT_REG_cloop_cnt_22_CNT_150_AT_LAST_153 = CNT_REG_cloop_cnt_22_CNT_150[1:0] == VAL_CNT_REG_cloop_cnt_22_CNT_150_LAST_CYCLE_151[1:0];

assign EXPR_CNT_REG_cloop_cnt_22_CNT_150_INC_155 = CNT_REG_cloop_cnt_22_CNT_150[1:0] + VAL_CNT_REG_cloop_cnt_22_CNT_150_INC_VAL_154[1:0];

assign EXPR_cond_dis_expr_159 = EXPR_CNT_REG_cloop_cnt_22_CNT_150_AT_LAST_153 & SR_ST_seq_state_23_1_ST_137;

assign EXPR_pseudo_init_expr_163 = EXPR_node_logic_expr_179;

assign EXPR_cloop_not_last_22_165 = ~EXPR_CNT_REG_cloop_cnt_22_CNT_150_AT_LAST_153;

assign EXPR_pseudo_init_expr_166 = EXPR_node_logic_expr_168;

assign EXPR_node_logic_expr_168 = SR_ST_seq_state_23_1_ST_137 & EXPR_CNT_REG_cloop_cnt_22_CNT_150_AT_LAST_153;

assign EXPR_node_logic_expr_176 = SR_ST_seq_state_15_1_ST_93 & EXPR_cloop_not_last_14_121;

assign EXPR_node_logic_expr_177 = EXPR_node_logic_expr_176 | EXPR_pseudo_init_expr_78;

assign EXPR_node_logic_expr_178 = SR_ST_seq_state_23_1_ST_137 & EXPR_cloop_not_last_22_165;

assign EXPR_node_logic_expr_179 = EXPR_node_logic_expr_178 | EXPR_pseudo_init_expr_122;

assign EXPR_pseudo_init_expr_182 = EXPR_node_logic_expr_191;

assign EXPR_cwhile_not_cond_4_184 = ~WIRE_go_1;

assign EXPR_pseudo_init_expr_185 = EXPR_node_logic_expr_187;

assign EXPR_node_logic_expr_187 = EXPR_pseudo_init_expr_182 & EXPR_cwhile_not_cond_4_184;

assign EXPR_node_logic_expr_188 = SR_ST_seq_state_7_1_ST_49 & EXPR_cloop_not_last_6_77;

assign EXPR_node_logic_expr_189 = EXPR_pseudo_init_expr_182 & WIRE_go_1;

assign EXPR_node_logic_expr_190 = EXPR_node_logic_expr_188 | EXPR_node_logic_expr_189;

assign EXPR_node_logic_expr_191 = EXPR_pseudo_init_expr_166 | EXPR_startExpr_37;

always @(*) begin
    acc[15:0] <= REG_acc_2[15:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


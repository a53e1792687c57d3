////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  ackone_mreq,
    input wire ackone_req0,
    output reg  ackone_ack0,
    input wire ackone_req1,
    output reg  ackone_ack1,
    input wire ackone_req2,
    output reg  ackone_ack2,
    output reg  ackone_ack3,
    output reg  ackall_mreq,
    input wire ackall_req0,
    output reg  ackall_ack0,
    input wire ackall_req1,
    output reg  ackall_ack1,
    input wire ackall_req2,
    output reg  ackall_ack2,
    output reg  ackall_ack3,
    output reg  notack_mreq,
    input wire notack_req0,
    output reg  notack_ack0,
    input wire notack_req1,
    output reg  notack_ack1,
    input wire notack_req2,
    output reg  notack_ack2,
    output reg  notack_ack3,
    input wire clk,
    input wire mrst,
    input wire mack,
    output reg  ackone_ack4,
    output reg  ackall_ack4,
    output reg  notack_ack4
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_42;
    // ---- WIRE declarations ----
reg   WIRE_arb_ackone_MREQ_2;
reg   WIRE_arb_ackone_REQ0_3;
reg   WIRE_arb_ackone_ACK0_4;
reg   WIRE_arb_ackone_REQ1_5;
reg   WIRE_arb_ackone_ACK1_6;
reg   WIRE_arb_ackone_REQ2_7;
reg   WIRE_arb_ackone_ACK2_8;
reg   WIRE_arb_ackone_ACK3_10;
reg   WIRE_arb_ackone_REQ4_11;
reg   WIRE_arb_ackall_MREQ_15;
reg   WIRE_arb_ackall_REQ0_16;
reg   WIRE_arb_ackall_ACK0_17;
reg   WIRE_arb_ackall_REQ1_18;
reg   WIRE_arb_ackall_ACK1_19;
reg   WIRE_arb_ackall_REQ2_20;
reg   WIRE_arb_ackall_ACK2_21;
reg   WIRE_arb_ackall_ACK3_23;
reg   WIRE_arb_ackall_REQ4_24;
reg   WIRE_arb_notack_MREQ_28;
reg   WIRE_arb_notack_REQ0_29;
reg   WIRE_arb_notack_ACK0_30;
reg   WIRE_arb_notack_REQ1_31;
reg   WIRE_arb_notack_ACK1_32;
reg   WIRE_arb_notack_REQ2_33;
reg   WIRE_arb_notack_ACK2_34;
reg   WIRE_arb_notack_ACK3_36;
reg   WIRE_arb_notack_REQ4_37;
reg   WIRE_clk_39;
reg   WIRE_mrst_40;
reg   WIRE_mack_13;
    // ---- VAL declarations ----
wire  VAL_arb_ackone_REQ3_9 = 1'b1;
wire  VAL_arb_ackone_ACK4_12 = 1'b1;
wire  VAL_arb_ackall_REQ3_22 = 1'b1;
wire  VAL_arb_ackall_ACK4_25 = 1'b1;
wire  VAL_arb_ackall_MACK_26 = 1'b1;
wire  VAL_arb_notack_REQ3_35 = 1'b1;
wire  VAL_arb_notack_ACK4_38 = 1'b1;
wire  VAL_start_ST_SET_43 = 1'b1;
wire  VAL_start_ST_UNSET_44 = 1'b0;
wire  VAL_upState_45 = 1'b1;
wire  VAL_WIRE_arb_ackone_MREQ_2_DEFAULT_ZERO_51 = 1'b0;
wire  VAL_WIRE_arb_ackone_REQ0_3_DEFAULT_ZERO_53 = 1'b0;
wire  VAL_WIRE_arb_ackone_ACK0_4_DEFAULT_ZERO_55 = 1'b0;
wire  VAL_WIRE_arb_ackone_REQ1_5_DEFAULT_ZERO_57 = 1'b0;
wire  VAL_WIRE_arb_ackone_ACK1_6_DEFAULT_ZERO_59 = 1'b0;
wire  VAL_WIRE_arb_ackone_REQ2_7_DEFAULT_ZERO_61 = 1'b0;
wire  VAL_WIRE_arb_ackone_ACK2_8_DEFAULT_ZERO_63 = 1'b0;
wire  VAL_WIRE_arb_ackone_ACK3_10_DEFAULT_ZERO_65 = 1'b0;
wire  VAL_WIRE_arb_ackone_REQ4_11_DEFAULT_ZERO_67 = 1'b0;
wire  VAL_WIRE_arb_ackall_MREQ_15_DEFAULT_ZERO_69 = 1'b0;
wire  VAL_WIRE_arb_ackall_REQ0_16_DEFAULT_ZERO_71 = 1'b0;
wire  VAL_WIRE_arb_ackall_ACK0_17_DEFAULT_ZERO_73 = 1'b0;
wire  VAL_WIRE_arb_ackall_REQ1_18_DEFAULT_ZERO_75 = 1'b0;
wire  VAL_WIRE_arb_ackall_ACK1_19_DEFAULT_ZERO_77 = 1'b0;
wire  VAL_WIRE_arb_ackall_REQ2_20_DEFAULT_ZERO_79 = 1'b0;
wire  VAL_WIRE_arb_ackall_ACK2_21_DEFAULT_ZERO_81 = 1'b0;
wire  VAL_WIRE_arb_ackall_ACK3_23_DEFAULT_ZERO_83 = 1'b0;
wire  VAL_WIRE_arb_ackall_REQ4_24_DEFAULT_ZERO_85 = 1'b0;
wire  VAL_WIRE_arb_notack_MREQ_28_DEFAULT_ZERO_87 = 1'b0;
wire  VAL_WIRE_arb_notack_REQ0_29_DEFAULT_ZERO_89 = 1'b0;
wire  VAL_WIRE_arb_notack_ACK0_30_DEFAULT_ZERO_91 = 1'b0;
wire  VAL_WIRE_arb_notack_REQ1_31_DEFAULT_ZERO_93 = 1'b0;
wire  VAL_WIRE_arb_notack_ACK1_32_DEFAULT_ZERO_95 = 1'b0;
wire  VAL_WIRE_arb_notack_REQ2_33_DEFAULT_ZERO_97 = 1'b0;
wire  VAL_WIRE_arb_notack_ACK2_34_DEFAULT_ZERO_99 = 1'b0;
wire  VAL_WIRE_arb_notack_ACK3_36_DEFAULT_ZERO_101 = 1'b0;
wire  VAL_WIRE_arb_notack_REQ4_37_DEFAULT_ZERO_103 = 1'b0;
wire  VAL_WIRE_mack_13_DEFAULT_ZERO_105 = 1'b0;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_46;
wire  EXPR_node_logic_expr_107;
wire  EXPR_node_logic_expr_108;
wire  EXPR_node_logic_expr_109;
wire  EXPR_node_logic_expr_110;
wire  EXPR_arb_ack_mack_112;
wire  EXPR_arb_hi_inv_113;
wire  EXPR_arb_ack_hi_114;
wire  EXPR_arb_ack_mack_116;
wire  EXPR_arb_hi_inv_117;
wire  EXPR_arb_ack_hi_118;
wire  EXPR_arb_same_inv_119;
wire  EXPR_arb_ack_same_120;
wire  EXPR_arb_ack_mack_122;
wire  EXPR_arb_ack_mack_124;
wire  EXPR_arb_hi_inv_125;
wire  EXPR_arb_ack_hi_126;
wire  EXPR_node_logic_expr_127;
wire  EXPR_arb_same_inv_128;
wire  EXPR_arb_ack_same_129;
wire  EXPR_node_logic_expr_131;
wire  EXPR_node_logic_expr_132;
wire  EXPR_node_logic_expr_133;
wire  EXPR_node_logic_expr_134;
wire  EXPR_arb_ack_mack_136;
wire  EXPR_arb_hi_inv_137;
wire  EXPR_arb_ack_hi_138;
wire  EXPR_arb_ack_mack_140;
wire  EXPR_arb_hi_inv_141;
wire  EXPR_arb_ack_hi_142;
wire  EXPR_arb_ack_mack_144;
wire  EXPR_arb_ack_mack_146;
wire  EXPR_arb_hi_inv_147;
wire  EXPR_arb_ack_hi_148;
wire  EXPR_node_logic_expr_150;
wire  EXPR_node_logic_expr_151;
wire  EXPR_node_logic_expr_152;
wire  EXPR_node_logic_expr_153;
wire  EXPR_arb_hi_inv_155;
wire  EXPR_arb_ack_hi_156;
wire  EXPR_node_logic_expr_157;
wire  EXPR_arb_same_inv_158;
wire  EXPR_arb_ack_same_159;
wire  EXPR_arb_hi_inv_161;
wire  EXPR_arb_ack_hi_162;
wire  EXPR_node_logic_expr_163;
wire  EXPR_arb_same_inv_164;
wire  EXPR_arb_ack_same_165;
wire  EXPR_arb_hi_inv_168;
wire  EXPR_arb_ack_hi_169;
wire  EXPR_node_logic_expr_170;
wire  EXPR_arb_same_inv_171;
wire  EXPR_arb_ack_same_172;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_39) begin
    SR_ST_start_ST_42 <= VAL_start_ST_UNSET_44;
    if (WIRE_mrst_40) begin
        SR_ST_start_ST_42 <= VAL_start_ST_SET_43;
    end
end

always @(*) begin
    WIRE_arb_ackone_MREQ_2 <= VAL_WIRE_arb_ackone_MREQ_2_DEFAULT_ZERO_51;
    WIRE_arb_ackone_MREQ_2 <= EXPR_node_logic_expr_110;
end

always @(*) begin
    WIRE_arb_ackone_REQ0_3 <= VAL_WIRE_arb_ackone_REQ0_3_DEFAULT_ZERO_53;
    WIRE_arb_ackone_REQ0_3 <= ackone_req0;
end

always @(*) begin
    WIRE_arb_ackone_ACK0_4 <= VAL_WIRE_arb_ackone_ACK0_4_DEFAULT_ZERO_55;
    WIRE_arb_ackone_ACK0_4 <= EXPR_arb_ack_hi_114;
end

always @(*) begin
    WIRE_arb_ackone_REQ1_5 <= VAL_WIRE_arb_ackone_REQ1_5_DEFAULT_ZERO_57;
    WIRE_arb_ackone_REQ1_5 <= ackone_req1;
end

always @(*) begin
    WIRE_arb_ackone_ACK1_6 <= VAL_WIRE_arb_ackone_ACK1_6_DEFAULT_ZERO_59;
    WIRE_arb_ackone_ACK1_6 <= EXPR_arb_ack_same_120;
end

always @(*) begin
    WIRE_arb_ackone_REQ2_7 <= VAL_WIRE_arb_ackone_REQ2_7_DEFAULT_ZERO_61;
    WIRE_arb_ackone_REQ2_7 <= ackone_req2;
end

always @(*) begin
    WIRE_arb_ackone_ACK2_8 <= VAL_WIRE_arb_ackone_ACK2_8_DEFAULT_ZERO_63;
    WIRE_arb_ackone_ACK2_8 <= EXPR_arb_ack_mack_122;
end

always @(*) begin
    WIRE_arb_ackone_ACK3_10 <= VAL_WIRE_arb_ackone_ACK3_10_DEFAULT_ZERO_65;
    WIRE_arb_ackone_ACK3_10 <= EXPR_arb_ack_same_129;
end

always @(*) begin
    WIRE_arb_ackone_REQ4_11 <= VAL_WIRE_arb_ackone_REQ4_11_DEFAULT_ZERO_67;
end

always @(*) begin
    WIRE_arb_ackall_MREQ_15 <= VAL_WIRE_arb_ackall_MREQ_15_DEFAULT_ZERO_69;
    WIRE_arb_ackall_MREQ_15 <= EXPR_node_logic_expr_134;
end

always @(*) begin
    WIRE_arb_ackall_REQ0_16 <= VAL_WIRE_arb_ackall_REQ0_16_DEFAULT_ZERO_71;
    WIRE_arb_ackall_REQ0_16 <= ackall_req0;
end

always @(*) begin
    WIRE_arb_ackall_ACK0_17 <= VAL_WIRE_arb_ackall_ACK0_17_DEFAULT_ZERO_73;
    WIRE_arb_ackall_ACK0_17 <= EXPR_arb_ack_hi_138;
end

always @(*) begin
    WIRE_arb_ackall_REQ1_18 <= VAL_WIRE_arb_ackall_REQ1_18_DEFAULT_ZERO_75;
    WIRE_arb_ackall_REQ1_18 <= ackall_req1;
end

always @(*) begin
    WIRE_arb_ackall_ACK1_19 <= VAL_WIRE_arb_ackall_ACK1_19_DEFAULT_ZERO_77;
    WIRE_arb_ackall_ACK1_19 <= EXPR_arb_ack_hi_142;
end

always @(*) begin
    WIRE_arb_ackall_REQ2_20 <= VAL_WIRE_arb_ackall_REQ2_20_DEFAULT_ZERO_79;
    WIRE_arb_ackall_REQ2_20 <= ackall_req2;
end

always @(*) begin
    WIRE_arb_ackall_ACK2_21 <= VAL_WIRE_arb_ackall_ACK2_21_DEFAULT_ZERO_81;
    WIRE_arb_ackall_ACK2_21 <= EXPR_arb_ack_mack_144;
end

always @(*) begin
    WIRE_arb_ackall_ACK3_23 <= VAL_WIRE_arb_ackall_ACK3_23_DEFAULT_ZERO_83;
    WIRE_arb_ackall_ACK3_23 <= EXPR_arb_ack_hi_148;
end

always @(*) begin
    WIRE_arb_ackall_REQ4_24 <= VAL_WIRE_arb_ackall_REQ4_24_DEFAULT_ZERO_85;
end

always @(*) begin
    WIRE_arb_notack_MREQ_28 <= VAL_WIRE_arb_notack_MREQ_28_DEFAULT_ZERO_87;
    WIRE_arb_notack_MREQ_28 <= EXPR_node_logic_expr_153;
end

always @(*) begin
    WIRE_arb_notack_REQ0_29 <= VAL_WIRE_arb_notack_REQ0_29_DEFAULT_ZERO_89;
    WIRE_arb_notack_REQ0_29 <= notack_req0;
end

always @(*) begin
    WIRE_arb_notack_ACK0_30 <= VAL_WIRE_arb_notack_ACK0_30_DEFAULT_ZERO_91;
    WIRE_arb_notack_ACK0_30 <= EXPR_arb_ack_same_159;
end

always @(*) begin
    WIRE_arb_notack_REQ1_31 <= VAL_WIRE_arb_notack_REQ1_31_DEFAULT_ZERO_93;
    WIRE_arb_notack_REQ1_31 <= notack_req1;
end

always @(*) begin
    WIRE_arb_notack_ACK1_32 <= VAL_WIRE_arb_notack_ACK1_32_DEFAULT_ZERO_95;
    WIRE_arb_notack_ACK1_32 <= EXPR_arb_ack_same_165;
end

always @(*) begin
    WIRE_arb_notack_REQ2_33 <= VAL_WIRE_arb_notack_REQ2_33_DEFAULT_ZERO_97;
    WIRE_arb_notack_REQ2_33 <= notack_req2;
end

always @(*) begin
    WIRE_arb_notack_ACK2_34 <= VAL_WIRE_arb_notack_ACK2_34_DEFAULT_ZERO_99;
    WIRE_arb_notack_ACK2_34 <= WIRE_arb_notack_REQ2_33;
end

always @(*) begin
    WIRE_arb_notack_ACK3_36 <= VAL_WIRE_arb_notack_ACK3_36_DEFAULT_ZERO_101;
    WIRE_arb_notack_ACK3_36 <= EXPR_arb_ack_same_172;
end

always @(*) begin
    WIRE_arb_notack_REQ4_37 <= VAL_WIRE_arb_notack_REQ4_37_DEFAULT_ZERO_103;
end

always @(*) begin
    WIRE_clk_39 <= clk;
end

always @(*) begin
    WIRE_mrst_40 <= mrst;
end

always @(*) begin
    WIRE_mack_13 <= VAL_WIRE_mack_13_DEFAULT_ZERO_105;
    WIRE_mack_13 <= mack;
end

assign EXPR_startExpr_46 = SR_ST_start_ST_42 == VAL_upState_45;

assign EXPR_node_logic_expr_107 = WIRE_arb_ackone_REQ0_3 | WIRE_arb_ackone_REQ1_5;

assign EXPR_node_logic_expr_108 = EXPR_node_logic_expr_107 | WIRE_arb_ackone_REQ2_7;

assign EXPR_node_logic_expr_109 = EXPR_node_logic_expr_108 | VAL_arb_ackone_REQ3_9;

assign EXPR_node_logic_expr_110 = EXPR_node_logic_expr_109 | WIRE_arb_ackone_REQ4_11;

assign EXPR_arb_ack_mack_112 = WIRE_arb_ackone_REQ0_3 & WIRE_mack_13;

assign EXPR_arb_hi_inv_113 = ~WIRE_arb_ackone_REQ2_7;

assign EXPR_arb_ack_hi_114 = EXPR_arb_ack_mack_112 & EXPR_arb_hi_inv_113;

assign EXPR_arb_ack_mack_116 = WIRE_arb_ackone_REQ1_5 & WIRE_mack_13;

assign EXPR_arb_hi_inv_117 = ~WIRE_arb_ackone_REQ2_7;

assign EXPR_arb_ack_hi_118 = EXPR_arb_ack_mack_116 & EXPR_arb_hi_inv_117;

assign EXPR_arb_same_inv_119 = ~WIRE_arb_ackone_REQ0_3;

assign EXPR_arb_ack_same_120 = EXPR_arb_ack_hi_118 & EXPR_arb_same_inv_119;

assign EXPR_arb_ack_mack_122 = WIRE_arb_ackone_REQ2_7 & WIRE_mack_13;

assign EXPR_arb_ack_mack_124 = VAL_arb_ackone_REQ3_9 & WIRE_mack_13;

assign EXPR_arb_hi_inv_125 = ~WIRE_arb_ackone_REQ2_7;

assign EXPR_arb_ack_hi_126 = EXPR_arb_ack_mack_124 & EXPR_arb_hi_inv_125;

assign EXPR_node_logic_expr_127 = WIRE_arb_ackone_REQ0_3 | WIRE_arb_ackone_REQ1_5;

assign EXPR_arb_same_inv_128 = ~EXPR_node_logic_expr_127;

assign EXPR_arb_ack_same_129 = EXPR_arb_ack_hi_126 & EXPR_arb_same_inv_128;

assign EXPR_node_logic_expr_131 = WIRE_arb_ackall_REQ0_16 | WIRE_arb_ackall_REQ1_18;

assign EXPR_node_logic_expr_132 = EXPR_node_logic_expr_131 | WIRE_arb_ackall_REQ2_20;

assign EXPR_node_logic_expr_133 = EXPR_node_logic_expr_132 | VAL_arb_ackall_REQ3_22;

assign EXPR_node_logic_expr_134 = EXPR_node_logic_expr_133 | WIRE_arb_ackall_REQ4_24;

assign EXPR_arb_ack_mack_136 = WIRE_arb_ackall_REQ0_16 & VAL_arb_ackall_MACK_26;

assign EXPR_arb_hi_inv_137 = ~WIRE_arb_ackall_REQ2_20;

assign EXPR_arb_ack_hi_138 = EXPR_arb_ack_mack_136 & EXPR_arb_hi_inv_137;

assign EXPR_arb_ack_mack_140 = WIRE_arb_ackall_REQ1_18 & VAL_arb_ackall_MACK_26;

assign EXPR_arb_hi_inv_141 = ~WIRE_arb_ackall_REQ2_20;

assign EXPR_arb_ack_hi_142 = EXPR_arb_ack_mack_140 & EXPR_arb_hi_inv_141;

assign EXPR_arb_ack_mack_144 = WIRE_arb_ackall_REQ2_20 & VAL_arb_ackall_MACK_26;

assign EXPR_arb_ack_mack_146 = VAL_arb_ackall_REQ3_22 & VAL_arb_ackall_MACK_26;

assign EXPR_arb_hi_inv_147 = ~WIRE_arb_ackall_REQ2_20;

assign EXPR_arb_ack_hi_148 = EXPR_arb_ack_mack_146 & EXPR_arb_hi_inv_147;

assign EXPR_node_logic_expr_150 = WIRE_arb_notack_REQ0_29 | WIRE_arb_notack_REQ1_31;

assign EXPR_node_logic_expr_151 = EXPR_node_logic_expr_150 | WIRE_arb_notack_REQ2_33;

assign EXPR_node_logic_expr_152 = EXPR_node_logic_expr_151 | VAL_arb_notack_REQ3_35;

assign EXPR_node_logic_expr_153 = EXPR_node_logic_expr_152 | WIRE_arb_notack_REQ4_37;

assign EXPR_arb_hi_inv_155 = ~WIRE_arb_notack_REQ2_33;

assign EXPR_arb_ack_hi_156 = WIRE_arb_notack_REQ0_29 & EXPR_arb_hi_inv_155;

assign EXPR_node_logic_expr_157 = WIRE_arb_notack_REQ1_31 | VAL_arb_notack_REQ3_35;

assign EXPR_arb_same_inv_158 = ~EXPR_node_logic_expr_157;

assign EXPR_arb_ack_same_159 = EXPR_arb_ack_hi_156 & EXPR_arb_same_inv_158;

assign EXPR_arb_hi_inv_161 = ~WIRE_arb_notack_REQ2_33;

assign EXPR_arb_ack_hi_162 = WIRE_arb_notack_REQ1_31 & EXPR_arb_hi_inv_161;

assign EXPR_node_logic_expr_163 = WIRE_arb_notack_REQ0_29 | VAL_arb_notack_REQ3_35;

assign EXPR_arb_same_inv_164 = ~EXPR_node_logic_expr_163;

assign EXPR_arb_ack_same_165 = EXPR_arb_ack_hi_162 & EXPR_arb_same_inv_164;

assign EXPR_arb_hi_inv_168 = ~WIRE_arb_notack_REQ2_33;

assign EXPR_arb_ack_hi_169 = VAL_arb_notack_REQ3_35 & EXPR_arb_hi_inv_168;

assign EXPR_node_logic_expr_170 = WIRE_arb_notack_REQ0_29 | WIRE_arb_notack_REQ1_31;

assign EXPR_arb_same_inv_171 = ~EXPR_node_logic_expr_170;

assign EXPR_arb_ack_same_172 = EXPR_arb_ack_hi_169 & EXPR_arb_same_inv_171;

always @(*) begin
    ackone_mreq <= WIRE_arb_ackone_MREQ_2;
end

always @(*) begin
    ackone_ack0 <= WIRE_arb_ackone_ACK0_4;
end

always @(*) begin
    ackone_ack1 <= WIRE_arb_ackone_ACK1_6;
end

always @(*) begin
    ackone_ack2 <= WIRE_arb_ackone_ACK2_8;
end

always @(*) begin
    ackone_ack3 <= WIRE_arb_ackone_ACK3_10;
end

always @(*) begin
    ackall_mreq <= WIRE_arb_ackall_MREQ_15;
end

always @(*) begin
    ackall_ack0 <= WIRE_arb_ackall_ACK0_17;
end

always @(*) begin
    ackall_ack1 <= WIRE_arb_ackall_ACK1_19;
end

always @(*) begin
    ackall_ack2 <= WIRE_arb_ackall_ACK2_21;
end

always @(*) begin
    ackall_ack3 <= WIRE_arb_ackall_ACK3_23;
end

always @(*) begin
    notack_mreq <= WIRE_arb_notack_MREQ_28;
end

always @(*) begin
    notack_ack0 <= WIRE_arb_notack_ACK0_30;
end

always @(*) begin
    notack_ack1 <= WIRE_arb_notack_ACK1_32;
end

always @(*) begin
    notack_ack2 <= WIRE_arb_notack_ACK2_34;
end

always @(*) begin
    notack_ack3 <= WIRE_arb_notack_ACK3_36;
end

always @(*) begin
    ackone_ack4 <= VAL_arb_ackone_ACK4_12;
end

always @(*) begin
    ackall_ack4 <= VAL_arb_ackall_ACK4_25;
end

always @(*) begin
    notack_ack4 <= VAL_arb_notack_ACK4_38;
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


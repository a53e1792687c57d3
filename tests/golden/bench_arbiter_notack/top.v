////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  mreq,
    input wire clk,
    input wire mrst,
    input wire mack
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_23;
    // ---- WIRE declarations ----
reg   WIRE_arb_MREQ_2;
reg   WIRE_arb_REQ0_3;
reg   WIRE_arb_ACK0_4;
reg   WIRE_arb_REQ1_5;
reg   WIRE_arb_ACK1_6;
reg   WIRE_arb_REQ2_7;
reg   WIRE_arb_ACK2_8;
reg   WIRE_arb_REQ3_9;
reg   WIRE_arb_ACK3_10;
reg   WIRE_arb_ACK4_12;
reg   WIRE_arb_REQ5_13;
reg   WIRE_arb_ACK5_14;
reg   WIRE_arb_REQ6_15;
reg   WIRE_arb_ACK6_16;
reg   WIRE_arb_REQ7_17;
reg   WIRE_clk_20;
reg   WIRE_mrst_21;
reg   WIRE_mack_19;
    // ---- VAL declarations ----
wire  VAL_arb_REQ4_11 = 1'b1;
wire  VAL_arb_ACK7_18 = 1'b1;
wire  VAL_start_ST_SET_24 = 1'b1;
wire  VAL_start_ST_UNSET_25 = 1'b0;
wire  VAL_upState_26 = 1'b1;
wire  VAL_WIRE_arb_MREQ_2_DEFAULT_ZERO_32 = 1'b0;
wire  VAL_WIRE_arb_REQ0_3_DEFAULT_ZERO_34 = 1'b0;
wire  VAL_WIRE_arb_ACK0_4_DEFAULT_ZERO_36 = 1'b0;
wire  VAL_WIRE_arb_REQ1_5_DEFAULT_ZERO_38 = 1'b0;
wire  VAL_WIRE_arb_ACK1_6_DEFAULT_ZERO_40 = 1'b0;
wire  VAL_WIRE_arb_REQ2_7_DEFAULT_ZERO_42 = 1'b0;
wire  VAL_WIRE_arb_ACK2_8_DEFAULT_ZERO_44 = 1'b0;
wire  VAL_WIRE_arb_REQ3_9_DEFAULT_ZERO_46 = 1'b0;
wire  VAL_WIRE_arb_ACK3_10_DEFAULT_ZERO_48 = 1'b0;
wire  VAL_WIRE_arb_ACK4_12_DEFAULT_ZERO_50 = 1'b0;
wire  VAL_WIRE_arb_REQ5_13_DEFAULT_ZERO_52 = 1'b0;
wire  VAL_WIRE_arb_ACK5_14_DEFAULT_ZERO_54 = 1'b0;
wire  VAL_WIRE_arb_REQ6_15_DEFAULT_ZERO_56 = 1'b0;
wire  VAL_WIRE_arb_ACK6_16_DEFAULT_ZERO_58 = 1'b0;
wire  VAL_WIRE_arb_REQ7_17_DEFAULT_ZERO_60 = 1'b0;
wire  VAL_WIRE_mack_19_DEFAULT_ZERO_62 = 1'b0;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_27;
wire  EXPR_node_logic_expr_64;
wire  EXPR_node_logic_expr_65;
wire  EXPR_node_logic_expr_66;
wire  EXPR_node_logic_expr_67;
wire  EXPR_node_logic_expr_68;
wire  EXPR_node_logic_expr_69;
wire  EXPR_node_logic_expr_70;
wire  EXPR_arb_ack_mack_72;
wire  EXPR_node_logic_expr_73;
wire  EXPR_node_logic_expr_74;
wire  EXPR_node_logic_expr_75;
wire  EXPR_node_logic_expr_76;
wire  EXPR_node_logic_expr_77;
wire  EXPR_arb_hi_inv_78;
wire  EXPR_arb_ack_hi_79;
wire  EXPR_arb_same_inv_80;
wire  EXPR_arb_ack_same_81;
wire  EXPR_arb_ack_mack_83;
wire  EXPR_node_logic_expr_84;
wire  EXPR_node_logic_expr_85;
wire  EXPR_node_logic_expr_86;
wire  EXPR_arb_hi_inv_87;
wire  EXPR_arb_ack_hi_88;
wire  EXPR_arb_same_inv_89;
wire  EXPR_arb_ack_same_90;
wire  EXPR_arb_ack_mack_92;
wire  EXPR_node_logic_expr_93;
wire  EXPR_arb_hi_inv_94;
wire  EXPR_arb_ack_hi_95;
wire  EXPR_arb_same_inv_96;
wire  EXPR_arb_ack_same_97;
wire  EXPR_arb_ack_mack_99;
wire  EXPR_arb_same_inv_100;
wire  EXPR_arb_ack_same_101;
wire  EXPR_arb_ack_mack_103;
wire  EXPR_node_logic_expr_104;
wire  EXPR_node_logic_expr_105;
wire  EXPR_node_logic_expr_106;
wire  EXPR_node_logic_expr_107;
wire  EXPR_node_logic_expr_108;
wire  EXPR_arb_hi_inv_109;
wire  EXPR_arb_ack_hi_110;
wire  EXPR_arb_same_inv_111;
wire  EXPR_arb_ack_same_112;
wire  EXPR_arb_ack_mack_114;
wire  EXPR_node_logic_expr_115;
wire  EXPR_node_logic_expr_116;
wire  EXPR_node_logic_expr_117;
wire  EXPR_arb_hi_inv_118;
wire  EXPR_arb_ack_hi_119;
wire  EXPR_arb_same_inv_120;
wire  EXPR_arb_ack_same_121;
wire  EXPR_arb_ack_mack_123;
wire  EXPR_node_logic_expr_124;
wire  EXPR_arb_hi_inv_125;
wire  EXPR_arb_ack_hi_126;
wire  EXPR_arb_same_inv_127;
wire  EXPR_arb_ack_same_128;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_20) begin
    SR_ST_start_ST_23 <= VAL_start_ST_UNSET_25;
    if (WIRE_mrst_21) begin
        SR_ST_start_ST_23 <= VAL_start_ST_SET_24;
    end
end

always @(*) begin
    WIRE_arb_MREQ_2 <= VAL_WIRE_arb_MREQ_2_DEFAULT_ZERO_32;
    WIRE_arb_MREQ_2 <= EXPR_node_logic_expr_70;
end

always @(*) begin
    WIRE_arb_REQ0_3 <= VAL_WIRE_arb_REQ0_3_DEFAULT_ZERO_34;
end

always @(*) begin
    WIRE_arb_ACK0_4 <= VAL_WIRE_arb_ACK0_4_DEFAULT_ZERO_36;
    WIRE_arb_ACK0_4 <= EXPR_arb_ack_same_81;
end

always @(*) begin
    WIRE_arb_REQ1_5 <= VAL_WIRE_arb_REQ1_5_DEFAULT_ZERO_38;
end

always @(*) begin
    WIRE_arb_ACK1_6 <= VAL_WIRE_arb_ACK1_6_DEFAULT_ZERO_40;
    WIRE_arb_ACK1_6 <= EXPR_arb_ack_same_90;
end

always @(*) begin
    WIRE_arb_REQ2_7 <= VAL_WIRE_arb_REQ2_7_DEFAULT_ZERO_42;
end

always @(*) begin
    WIRE_arb_ACK2_8 <= VAL_WIRE_arb_ACK2_8_DEFAULT_ZERO_44;
    WIRE_arb_ACK2_8 <= EXPR_arb_ack_same_97;
end

always @(*) begin
    WIRE_arb_REQ3_9 <= VAL_WIRE_arb_REQ3_9_DEFAULT_ZERO_46;
end

always @(*) begin
    WIRE_arb_ACK3_10 <= VAL_WIRE_arb_ACK3_10_DEFAULT_ZERO_48;
    WIRE_arb_ACK3_10 <= EXPR_arb_ack_same_101;
end

always @(*) begin
    WIRE_arb_ACK4_12 <= VAL_WIRE_arb_ACK4_12_DEFAULT_ZERO_50;
    WIRE_arb_ACK4_12 <= EXPR_arb_ack_same_112;
end

always @(*) begin
    WIRE_arb_REQ5_13 <= VAL_WIRE_arb_REQ5_13_DEFAULT_ZERO_52;
end

always @(*) begin
    WIRE_arb_ACK5_14 <= VAL_WIRE_arb_ACK5_14_DEFAULT_ZERO_54;
    WIRE_arb_ACK5_14 <= EXPR_arb_ack_same_121;
end

always @(*) begin
    WIRE_arb_REQ6_15 <= VAL_WIRE_arb_REQ6_15_DEFAULT_ZERO_56;
end

always @(*) begin
    WIRE_arb_ACK6_16 <= VAL_WIRE_arb_ACK6_16_DEFAULT_ZERO_58;
    WIRE_arb_ACK6_16 <= EXPR_arb_ack_same_128;
end

always @(*) begin
    WIRE_arb_REQ7_17 <= VAL_WIRE_arb_REQ7_17_DEFAULT_ZERO_60;
end

always @(*) begin
    WIRE_clk_20 <= clk;
end

always @(*) begin
    WIRE_mrst_21 <= mrst;
end

always @(*) begin
    WIRE_mack_19 <= VAL_WIRE_mack_19_DEFAULT_ZERO_62;
    WIRE_mack_19 <= mack;
end

assign EXPR_startExpr_27 = SR_ST_start_ST_23 == VAL_upState_26;

assign EXPR_node_logic_expr_64 = WIRE_arb_REQ0_3 | WIRE_arb_REQ1_5;

assign EXPR_node_logic_expr_65 = EXPR_node_logic_expr_64 | WIRE_arb_REQ2_7;

assign EXPR_node_logic_expr_66 = EXPR_node_logic_expr_65 | WIRE_arb_REQ3_9;

assign EXPR_node_logic_expr_67 = EXPR_node_logic_expr_66 | VAL_arb_REQ4_11;

assign EXPR_node_logic_expr_68 = EXPR_node_logic_expr_67 | WIRE_arb_REQ5_13;

assign EXPR_node_logic_expr_69 = EXPR_node_logic_expr_68 | WIRE_arb_REQ6_15;

assign EXPR_node_logic_expr_70 = EXPR_node_logic_expr_69 | WIRE_arb_REQ7_17;

assign EXPR_arb_ack_mack_72 = WIRE_arb_REQ0_3 & WIRE_mack_19;

assign EXPR_node_logic_expr_73 = WIRE_arb_REQ1_5 | WIRE_arb_REQ2_7;

assign EXPR_node_logic_expr_74 = EXPR_node_logic_expr_73 | WIRE_arb_REQ3_9;

assign EXPR_node_logic_expr_75 = EXPR_node_logic_expr_74 | WIRE_arb_REQ5_13;

assign EXPR_node_logic_expr_76 = EXPR_node_logic_expr_75 | WIRE_arb_REQ6_15;

assign EXPR_node_logic_expr_77 = EXPR_node_logic_expr_76 | WIRE_arb_REQ7_17;

assign EXPR_arb_hi_inv_78 = ~EXPR_node_logic_expr_77;

assign EXPR_arb_ack_hi_79 = EXPR_arb_ack_mack_72 & EXPR_arb_hi_inv_78;

assign EXPR_arb_same_inv_80 = ~VAL_arb_REQ4_11;

assign EXPR_arb_ack_same_81 = EXPR_arb_ack_hi_79 & EXPR_arb_same_inv_80;

assign EXPR_arb_ack_mack_83 = WIRE_arb_REQ1_5 & WIRE_mack_19;

assign EXPR_node_logic_expr_84 = WIRE_arb_REQ2_7 | WIRE_arb_REQ3_9;

assign EXPR_node_logic_expr_85 = EXPR_node_logic_expr_84 | WIRE_arb_REQ6_15;

assign EXPR_node_logic_expr_86 = EXPR_node_logic_expr_85 | WIRE_arb_REQ7_17;

assign EXPR_arb_hi_inv_87 = ~EXPR_node_logic_expr_86;

assign EXPR_arb_ack_hi_88 = EXPR_arb_ack_mack_83 & EXPR_arb_hi_inv_87;

assign EXPR_arb_same_inv_89 = ~WIRE_arb_REQ5_13;

assign EXPR_arb_ack_same_90 = EXPR_arb_ack_hi_88 & EXPR_arb_same_inv_89;

assign EXPR_arb_ack_mack_92 = WIRE_arb_REQ2_7 & WIRE_mack_19;

assign EXPR_node_logic_expr_93 = WIRE_arb_REQ3_9 | WIRE_arb_REQ7_17;

assign EXPR_arb_hi_inv_94 = ~EXPR_node_logic_expr_93;

assign EXPR_arb_ack_hi_95 = EXPR_arb_ack_mack_92 & EXPR_arb_hi_inv_94;

assign EXPR_arb_same_inv_96 = ~WIRE_arb_REQ6_15;

assign EXPR_arb_ack_same_97 = EXPR_arb_ack_hi_95 & EXPR_arb_same_inv_96;

assign EXPR_arb_ack_mack_99 = WIRE_arb_REQ3_9 & WIRE_mack_19;

assign EXPR_arb_same_inv_100 = ~WIRE_arb_REQ7_17;

assign EXPR_arb_ack_same_101 = EXPR_arb_ack_mack_99 & EXPR_arb_same_inv_100;

assign EXPR_arb_ack_mack_103 = VAL_arb_REQ4_11 & WIRE_mack_19;

assign EXPR_node_logic_expr_104 = WIRE_arb_REQ1_5 | WIRE_arb_REQ2_7;

assign EXPR_node_logic_expr_105 = EXPR_node_logic_expr_104 | WIRE_arb_REQ3_9;

assign EXPR_node_logic_expr_106 = EXPR_node_logic_expr_105 | WIRE_arb_REQ5_13;

assign EXPR_node_logic_expr_107 = EXPR_node_logic_expr_106 | WIRE_arb_REQ6_15;

assign EXPR_node_logic_expr_108 = EXPR_node_logic_expr_107 | WIRE_arb_REQ7_17;

assign EXPR_arb_hi_inv_109 = ~EXPR_node_logic_expr_108;

assign EXPR_arb_ack_hi_110 = EXPR_arb_ack_mack_103 & EXPR_arb_hi_inv_109;

assign EXPR_arb_same_inv_111 = ~WIRE_arb_REQ0_3;

assign EXPR_arb_ack_same_112 = EXPR_arb_ack_hi_110 & EXPR_arb_same_inv_111;

assign EXPR_arb_ack_mack_114 = WIRE_arb_REQ5_13 & WIRE_mack_19;

assign EXPR_node_logic_expr_115 = WIRE_arb_REQ2_7 | WIRE_arb_REQ3_9;

assign EXPR_node_logic_expr_116 = EXPR_node_logic_expr_115 | WIRE_arb_REQ6_15;

assign EXPR_node_logic_expr_117 = EXPR_node_logic_expr_116 | WIRE_arb_REQ7_17;

assign EXPR_arb_hi_inv_118 = ~EXPR_node_logic_expr_117;

assign EXPR_arb_ack_hi_119 = EXPR_arb_ack_mack_114 & EXPR_arb_hi_inv_118;

assign EXPR_arb_same_inv_120 = ~WIRE_arb_REQ1_5;

assign EXPR_arb_ack_same_121 = EXPR_arb_ack_hi_119 & EXPR_arb_same_inv_120;

assign EXPR_arb_ack_mack_123 = WIRE_arb_REQ6_15 & WIRE_mack_19;

assign EXPR_node_logic_expr_124 = WIRE_arb_REQ3_9 | WIRE_arb_REQ7_17;

assign EXPR_arb_hi_inv_125 = ~EXPR_node_logic_expr_124;

assign EXPR_arb_ack_hi_126 = EXPR_arb_ack_mack_123 & EXPR_arb_hi_inv_125;

assign EXPR_arb_same_inv_127 = ~WIRE_arb_REQ2_7;

assign EXPR_arb_ack_same_128 = EXPR_arb_ack_hi_126 & EXPR_arb_same_inv_127;

always @(*) begin
    mreq <= WIRE_arb_MREQ_2;
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_producer_3(
    output reg  IO_WIRE_IO_OUT_WIRE_link_REQ0_27_209,
    input wire IO_WIRE_IO_IN_WIRE_clk_51_215,
    input wire IO_WIRE_IO_IN_WIRE_mrst_52_217,
    input wire IO_WIRE_IO_IN_EXPR_startExpr_58_219,
    input wire IO_WIRE_IO_IN_EXPR_arb_ack_mack_200_221,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_item_6_225,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_count_4_241,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_item_6_245,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_sent_8_249,
    output reg  IO_WIRE_IO_OUT_WIRE_link_REQ0_27_253,
    output reg  IO_WIRE_IO_OUT_WIRE_link_ACK0_28_257
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_count_4;
reg  [7:0]  REG_item_6;
reg  [7:0]  REG_sent_8;
    // ---- SR_ST declarations ----
reg   SR_ST_zync_state_29_ST_71;
reg   SR_ST_seq_state_22_0_ST_85;
reg   SR_ST_pip_wait4syn_21_ST_101;
    // ---- WIRE declarations ----
reg   WIRE_feed_MREQ_11;
reg   WIRE_feed_ACK0_20;
reg   WIRE_link_REQ0_27;
reg   WIRE_link_ACK0_28;
    // ---- VAL declarations ----
wire  VAL_feed_REQ0_19 = 1'b1;
wire  VAL_zync_state_29_ST_SET_72 = 1'b1;
wire  VAL_zync_state_29_ST_UNSET_73 = 1'b0;
wire  VAL_seq_state_22_0_ST_SET_86 = 1'b1;
wire  VAL_seq_state_22_0_ST_UNSET_87 = 1'b0;
wire  VAL_pip_wait4syn_21_ST_SET_102 = 1'b1;
wire  VAL_pip_wait4syn_21_ST_UNSET_103 = 1'b0;
wire  VAL_pip_zero_21_106 = 1'b0;
wire  VAL_WIRE_feed_MREQ_11_DEFAULT_ZERO_126 = 1'b0;
wire  VAL_WIRE_feed_ACK0_20_DEFAULT_ZERO_128 = 1'b0;
wire  VAL_WIRE_link_REQ0_27_DEFAULT_ZERO_130 = 1'b0;
wire  VAL_WIRE_link_ACK0_28_DEFAULT_ZERO_132 = 1'b0;
wire [7:0]  VAL_count_reset_5 = 8'h0;
wire [7:0]  VAL_item_reset_7 = 8'h0;
wire [7:0]  VAL_sent_reset_9 = 8'h0;
wire [7:0]  VAL_count_next_c_23 = 8'h1;
wire [7:0]  VAL_sent_next_c_32 = 8'h1;
    // ---- EXPR declarations ----
wire  EXPR_zync_no_grant_29_75;
wire  EXPR_node_logic_expr_76;
wire  EXPR_pseudo_init_expr_79;
wire  EXPR_node_logic_expr_81;
wire  EXPR_cond_dis_expr_91;
wire  EXPR_pip_no_mreq_21_99;
wire  EXPR_pseudo_init_expr_104;
wire  EXPR_cond_dis_expr_110;
wire  EXPR_cond_dis_expr_116;
wire  EXPR_node_logic_expr_194;
wire  EXPR_node_logic_expr_195;
wire  EXPR_arb_ack_mack_207;
wire [7:0]  EXPR_count_next_24;
wire [7:0]  EXPR_sent_next_33;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_215) begin
    if (SR_ST_seq_state_22_0_ST_85) begin
        REG_count_4[7:0] <= EXPR_count_next_24[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_217) begin
        REG_count_4[7:0] <= VAL_count_reset_5[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_215) begin
    if (EXPR_node_logic_expr_76) begin
        REG_item_6[7:0] <= REG_count_4[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_217) begin
        REG_item_6[7:0] <= VAL_item_reset_7[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_215) begin
    if (EXPR_node_logic_expr_76) begin
        REG_sent_8[7:0] <= EXPR_sent_next_33[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_217) begin
        REG_sent_8[7:0] <= VAL_sent_reset_9[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_215) begin
    SR_ST_zync_state_29_ST_71 <= VAL_zync_state_29_ST_UNSET_73;
    if (EXPR_cond_dis_expr_91) begin
        SR_ST_zync_state_29_ST_71 <= VAL_zync_state_29_ST_SET_72;
    end
    if (SR_ST_seq_state_22_0_ST_85) begin
        SR_ST_zync_state_29_ST_71 <= VAL_zync_state_29_ST_SET_72;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_217) begin
        SR_ST_zync_state_29_ST_71 <= VAL_zync_state_29_ST_UNSET_73;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_215) begin
    SR_ST_seq_state_22_0_ST_85 <= VAL_seq_state_22_0_ST_UNSET_87;
    if (EXPR_cond_dis_expr_116) begin
        SR_ST_seq_state_22_0_ST_85 <= VAL_seq_state_22_0_ST_SET_86;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_217) begin
        SR_ST_seq_state_22_0_ST_85 <= VAL_seq_state_22_0_ST_UNSET_87;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_215) begin
    SR_ST_pip_wait4syn_21_ST_101 <= VAL_pip_wait4syn_21_ST_UNSET_103;
    if (EXPR_cond_dis_expr_110) begin
        SR_ST_pip_wait4syn_21_ST_101 <= VAL_pip_wait4syn_21_ST_SET_102;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_217) begin
        SR_ST_pip_wait4syn_21_ST_101 <= VAL_pip_wait4syn_21_ST_UNSET_103;
    end
end

always @(*) begin
    WIRE_feed_MREQ_11 <= VAL_WIRE_feed_MREQ_11_DEFAULT_ZERO_126;
    WIRE_feed_MREQ_11 <= VAL_feed_REQ0_19;
end

always @(*) begin
    WIRE_feed_ACK0_20 <= VAL_WIRE_feed_ACK0_20_DEFAULT_ZERO_128;
    WIRE_feed_ACK0_20 <= EXPR_arb_ack_mack_207;
end

always @(*) begin
    WIRE_link_REQ0_27 <= VAL_WIRE_link_REQ0_27_DEFAULT_ZERO_130;
    WIRE_link_REQ0_27 <= SR_ST_zync_state_29_ST_71;
end

always @(*) begin
    WIRE_link_ACK0_28 <= VAL_WIRE_link_ACK0_28_DEFAULT_ZERO_132;
    WIRE_link_ACK0_28 <= IO_WIRE_IO_IN_EXPR_arb_ack_mack_200_221;
end

assign EXPR_zync_no_grant_29_75 = ~WIRE_link_ACK0_28;

assign EXPR_node_logic_expr_76 = WIRE_link_ACK0_28 & SR_ST_zync_state_29_ST_71;

assign EXPR_pseudo_init_expr_79 = EXPR_node_logic_expr_81;

assign EXPR_node_logic_expr_81 = SR_ST_zync_state_29_ST_71 & WIRE_link_ACK0_28;

assign EXPR_cond_dis_expr_91 = EXPR_zync_no_grant_29_75 & SR_ST_zync_state_29_ST_71;

assign EXPR_pip_no_mreq_21_99 = ~WIRE_feed_MREQ_11;

assign EXPR_pseudo_init_expr_104 = EXPR_node_logic_expr_195;

assign EXPR_cond_dis_expr_110 = EXPR_pip_no_mreq_21_99 & EXPR_pseudo_init_expr_104;

assign EXPR_cond_dis_expr_116 = WIRE_feed_MREQ_11 & EXPR_pseudo_init_expr_104;

assign EXPR_node_logic_expr_194 = EXPR_pseudo_init_expr_79 | SR_ST_pip_wait4syn_21_ST_101;

assign EXPR_node_logic_expr_195 = EXPR_node_logic_expr_194 | IO_WIRE_IO_IN_EXPR_startExpr_58_219;

assign EXPR_arb_ack_mack_207 = VAL_feed_REQ0_19 & EXPR_pseudo_init_expr_104;

assign EXPR_count_next_24 = REG_count_4 + VAL_count_next_c_23;

assign EXPR_sent_next_33 = REG_sent_8 + VAL_sent_next_c_32;

always @(*) begin
    IO_WIRE_IO_OUT_WIRE_link_REQ0_27_209 <= WIRE_link_REQ0_27;
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_item_6_225[7:0] <= REG_item_6[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_count_4_241[7:0] <= REG_count_4[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_item_6_245[7:0] <= REG_item_6[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_sent_8_249[7:0] <= REG_sent_8[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_WIRE_link_REQ0_27_253 <= WIRE_link_REQ0_27;
end

always @(*) begin
    IO_WIRE_IO_OUT_WIRE_link_ACK0_28_257 <= WIRE_link_ACK0_28;
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


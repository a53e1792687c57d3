////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    input wire clk,
    input wire mrst,
    output reg  [7:0] count,
    output reg  [7:0] item,
    output reg  [7:0] sent,
    output reg  req,
    output reg  ack,
    output reg  [7:0] total,
    output reg  [7:0] busy,
    output reg  [7:0] taken
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_54;
    // ---- WIRE declarations ----
reg   WIRE_link_MREQ_2;
reg   WIRE_clk_51;
reg   WIRE_mrst_52;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_55 = 1'b1;
wire  VAL_start_ST_UNSET_56 = 1'b0;
wire  VAL_upState_57 = 1'b1;
wire  VAL_WIRE_link_MREQ_2_DEFAULT_ZERO_63 = 1'b0;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_58;
wire  EXPR_node_logic_expr_198;
wire  EXPR_arb_ack_mack_200;
wire  EXPR_arb_ack_mack_202;
wire  EXPR_arb_same_inv_203;
wire  EXPR_arb_ack_same_204;

    // ---- Phase 2.5 : sub-module output wire declarations ----
wire IO_WIRE_IO_OUT_WIRE_link_REQ0_27_209;
wire [7:0] IO_WIRE_IO_OUT_REG_item_6_225;
wire [7:0] IO_WIRE_IO_OUT_REG_count_4_241;
wire [7:0] IO_WIRE_IO_OUT_REG_item_6_245;
wire [7:0] IO_WIRE_IO_OUT_REG_sent_8_249;
wire IO_WIRE_IO_OUT_WIRE_link_REQ0_27_253;
wire IO_WIRE_IO_OUT_WIRE_link_ACK0_28_257;
wire IO_WIRE_IO_OUT_WIRE_link_REQ1_36_211;
wire IO_WIRE_IO_OUT_EXPR_pseudo_init_expr_168_213;
wire [7:0] IO_WIRE_IO_OUT_REG_total_13_261;
wire [7:0] IO_WIRE_IO_OUT_REG_busy_15_265;
wire [7:0] IO_WIRE_IO_OUT_REG_taken_17_269;
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_51) begin
    SR_ST_start_ST_54 <= VAL_start_ST_UNSET_56;
    if (WIRE_mrst_52) begin
        SR_ST_start_ST_54 <= VAL_start_ST_SET_55;
    end
end

always @(*) begin
    WIRE_link_MREQ_2 <= VAL_WIRE_link_MREQ_2_DEFAULT_ZERO_63;
    WIRE_link_MREQ_2 <= EXPR_node_logic_expr_198;
end

always @(*) begin
    WIRE_clk_51 <= clk;
end

always @(*) begin
    WIRE_mrst_52 <= mrst;
end

assign EXPR_startExpr_58 = SR_ST_start_ST_54 == VAL_upState_57;

assign EXPR_node_logic_expr_198 = IO_WIRE_IO_OUT_WIRE_link_REQ0_27_209 | IO_WIRE_IO_OUT_WIRE_link_REQ1_36_211;

assign EXPR_arb_ack_mack_200 = IO_WIRE_IO_OUT_WIRE_link_REQ0_27_209 & IO_WIRE_IO_OUT_EXPR_pseudo_init_expr_168_213;

assign EXPR_arb_ack_mack_202 = IO_WIRE_IO_OUT_WIRE_link_REQ1_36_211 & IO_WIRE_IO_OUT_EXPR_pseudo_init_expr_168_213;

assign EXPR_arb_same_inv_203 = ~IO_WIRE_IO_OUT_WIRE_link_REQ0_27_209;

assign EXPR_arb_ack_same_204 = EXPR_arb_ack_mack_202 & EXPR_arb_same_inv_203;

always @(*) begin
    count[7:0] <= IO_WIRE_IO_OUT_REG_count_4_241[7:0];
end

always @(*) begin
    item[7:0] <= IO_WIRE_IO_OUT_REG_item_6_245[7:0];
end

always @(*) begin
    sent[7:0] <= IO_WIRE_IO_OUT_REG_sent_8_249[7:0];
end

always @(*) begin
    req <= IO_WIRE_IO_OUT_WIRE_link_REQ0_27_253;
end

always @(*) begin
    ack <= IO_WIRE_IO_OUT_WIRE_link_ACK0_28_257;
end

always @(*) begin
    total[7:0] <= IO_WIRE_IO_OUT_REG_total_13_261[7:0];
end

always @(*) begin
    busy[7:0] <= IO_WIRE_IO_OUT_REG_busy_15_265[7:0];
end

always @(*) begin
    taken[7:0] <= IO_WIRE_IO_OUT_REG_taken_17_269[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
MODULE_producer_3  MODULE_producer_3 (
    .IO_WIRE_IO_OUT_WIRE_link_REQ0_27_209(IO_WIRE_IO_OUT_WIRE_link_REQ0_27_209),
    .IO_WIRE_IO_IN_WIRE_clk_51_215(WIRE_clk_51),
    .IO_WIRE_IO_IN_WIRE_mrst_52_217(WIRE_mrst_52),
    .IO_WIRE_IO_IN_EXPR_startExpr_58_219(EXPR_startExpr_58),
    .IO_WIRE_IO_IN_EXPR_arb_ack_mack_200_221(EXPR_arb_ack_mack_200),
    .IO_WIRE_IO_OUT_REG_item_6_225(IO_WIRE_IO_OUT_REG_item_6_225),
    .IO_WIRE_IO_OUT_REG_count_4_241(IO_WIRE_IO_OUT_REG_count_4_241),
    .IO_WIRE_IO_OUT_REG_item_6_245(IO_WIRE_IO_OUT_REG_item_6_245),
    .IO_WIRE_IO_OUT_REG_sent_8_249(IO_WIRE_IO_OUT_REG_sent_8_249),
    .IO_WIRE_IO_OUT_WIRE_link_REQ0_27_253(IO_WIRE_IO_OUT_WIRE_link_REQ0_27_253),
    .IO_WIRE_IO_OUT_WIRE_link_ACK0_28_257(IO_WIRE_IO_OUT_WIRE_link_ACK0_28_257)
);
MODULE_consumer_12  MODULE_consumer_12 (
    .IO_WIRE_IO_OUT_WIRE_link_REQ1_36_211(IO_WIRE_IO_OUT_WIRE_link_REQ1_36_211),
    .IO_WIRE_IO_OUT_EXPR_pseudo_init_expr_168_213(IO_WIRE_IO_OUT_EXPR_pseudo_init_expr_168_213),
    .IO_WIRE_IO_IN_WIRE_link_MREQ_2_223(WIRE_link_MREQ_2),
    .IO_WIRE_IO_IN_REG_item_6_227(IO_WIRE_IO_OUT_REG_item_6_225),
    .IO_WIRE_IO_IN_WIRE_clk_51_229(WIRE_clk_51),
    .IO_WIRE_IO_IN_WIRE_mrst_52_231(WIRE_mrst_52),
    .IO_WIRE_IO_IN_EXPR_startExpr_58_233(EXPR_startExpr_58),
    .IO_WIRE_IO_IN_EXPR_arb_ack_same_204_235(EXPR_arb_ack_same_204),
    .IO_WIRE_IO_OUT_REG_total_13_261(IO_WIRE_IO_OUT_REG_total_13_261),
    .IO_WIRE_IO_OUT_REG_busy_15_265(IO_WIRE_IO_OUT_REG_busy_15_265),
    .IO_WIRE_IO_OUT_REG_taken_17_269(IO_WIRE_IO_OUT_REG_taken_17_269)
);
    // ---- Phase 5 : endmodule ----

endmodule


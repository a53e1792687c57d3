////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_consumer_12(
    output reg  IO_WIRE_IO_OUT_WIRE_link_REQ1_36_211,
    output reg  IO_WIRE_IO_OUT_EXPR_pseudo_init_expr_168_213,
    input wire IO_WIRE_IO_IN_WIRE_link_MREQ_2_223,
    input wire [7:0] IO_WIRE_IO_IN_REG_item_6_227,
    input wire IO_WIRE_IO_IN_WIRE_clk_51_229,
    input wire IO_WIRE_IO_IN_WIRE_mrst_52_231,
    input wire IO_WIRE_IO_IN_EXPR_startExpr_58_233,
    input wire IO_WIRE_IO_IN_EXPR_arb_ack_same_204_235,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_total_13_261,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_busy_15_265,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_taken_17_269
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_total_13;
reg  [7:0]  REG_busy_15;
reg  [7:0]  REG_taken_17;
    // ---- SR_ST declarations ----
reg   SR_ST_seq_state_39_0_ST_137;
reg   SR_ST_seq_state_39_1_ST_141;
reg   SR_ST_seq_state_39_2_ST_145;
reg   SR_ST_pip_wait4syn_38_ST_165;
    // ---- WIRE declarations ----
reg   WIRE_link_REQ1_36;
reg   WIRE_link_ACK1_37;
    // ---- VAL declarations ----
wire  VAL_seq_state_39_0_ST_SET_138 = 1'b1;
wire  VAL_seq_state_39_0_ST_UNSET_139 = 1'b0;
wire  VAL_seq_state_39_1_ST_SET_142 = 1'b1;
wire  VAL_seq_state_39_1_ST_UNSET_143 = 1'b0;
wire  VAL_seq_state_39_2_ST_SET_146 = 1'b1;
wire  VAL_seq_state_39_2_ST_UNSET_147 = 1'b0;
wire  VAL_pip_wait4syn_38_ST_SET_166 = 1'b1;
wire  VAL_pip_wait4syn_38_ST_UNSET_167 = 1'b0;
wire  VAL_pip_zero_38_170 = 1'b0;
wire  VAL_WIRE_link_REQ1_36_DEFAULT_ZERO_190 = 1'b0;
wire  VAL_WIRE_link_ACK1_37_DEFAULT_ZERO_192 = 1'b0;
wire [7:0]  VAL_total_reset_14 = 8'h0;
wire [7:0]  VAL_busy_reset_16 = 8'h0;
wire [7:0]  VAL_taken_reset_18 = 8'h0;
wire [7:0]  VAL_busy_next_c_43 = 8'h1;
wire [7:0]  VAL_taken_next_c_47 = 8'h1;
    // ---- EXPR declarations ----
wire  EXPR_pip_no_mreq_38_163;
wire  EXPR_pseudo_init_expr_168;
wire  EXPR_cond_dis_expr_174;
wire  EXPR_cond_dis_expr_180;
wire  EXPR_node_logic_expr_196;
wire  EXPR_node_logic_expr_197;
wire [7:0]  EXPR_total_next_40;
wire [7:0]  EXPR_busy_next_44;
wire [7:0]  EXPR_taken_next_48;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_229) begin
    if (SR_ST_seq_state_39_0_ST_137) begin
        REG_total_13[7:0] <= EXPR_total_next_40[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_231) begin
        REG_total_13[7:0] <= VAL_total_reset_14[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_229) begin
    if (SR_ST_seq_state_39_1_ST_141) begin
        REG_busy_15[7:0] <= EXPR_busy_next_44[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_231) begin
        REG_busy_15[7:0] <= VAL_busy_reset_16[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_229) begin
    if (SR_ST_seq_state_39_2_ST_145) begin
        REG_taken_17[7:0] <= EXPR_taken_next_48[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_231) begin
        REG_taken_17[7:0] <= VAL_taken_reset_18[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_229) begin
    SR_ST_seq_state_39_0_ST_137 <= VAL_seq_state_39_0_ST_UNSET_139;
    if (EXPR_cond_dis_expr_180) begin
        SR_ST_seq_state_39_0_ST_137 <= VAL_seq_state_39_0_ST_SET_138;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_231) begin
        SR_ST_seq_state_39_0_ST_137 <= VAL_seq_state_39_0_ST_UNSET_139;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_229) begin
    SR_ST_seq_state_39_1_ST_141 <= VAL_seq_state_39_1_ST_UNSET_143;
    if (SR_ST_seq_state_39_0_ST_137) begin
        SR_ST_seq_state_39_1_ST_141 <= VAL_seq_state_39_1_ST_SET_142;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_231) begin
        SR_ST_seq_state_39_1_ST_141 <= VAL_seq_state_39_1_ST_UNSET_143;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_229) begin
    SR_ST_seq_state_39_2_ST_145 <= VAL_seq_state_39_2_ST_UNSET_147;
    if (SR_ST_seq_state_39_1_ST_141) begin
        SR_ST_seq_state_39_2_ST_145 <= VAL_seq_state_39_2_ST_SET_146;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_231) begin
        SR_ST_seq_state_39_2_ST_145 <= VAL_seq_state_39_2_ST_UNSET_147;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_51_229) begin
    SR_ST_pip_wait4syn_38_ST_165 <= VAL_pip_wait4syn_38_ST_UNSET_167;
    if (EXPR_cond_dis_expr_174) begin
        SR_ST_pip_wait4syn_38_ST_165 <= VAL_pip_wait4syn_38_ST_SET_166;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_52_231) begin
        SR_ST_pip_wait4syn_38_ST_165 <= VAL_pip_wait4syn_38_ST_UNSET_167;
    end
end

always @(*) begin
    WIRE_link_REQ1_36 <= VAL_WIRE_link_REQ1_36_DEFAULT_ZERO_190;
end

always @(*) begin
    WIRE_link_ACK1_37 <= VAL_WIRE_link_ACK1_37_DEFAULT_ZERO_192;
    WIRE_link_ACK1_37 <= IO_WIRE_IO_IN_EXPR_arb_ack_same_204_235;
end

assign EXPR_pip_no_mreq_38_163 = ~IO_WIRE_IO_IN_WIRE_link_MREQ_2_223;

assign EXPR_pseudo_init_expr_168 = EXPR_node_logic_expr_197;

assign EXPR_cond_dis_expr_174 = EXPR_pip_no_mreq_38_163 & EXPR_pseudo_init_expr_168;

assign EXPR_cond_dis_expr_180 = IO_WIRE_IO_IN_WIRE_link_MREQ_2_223 & EXPR_pseudo_init_expr_168;

assign EXPR_node_logic_expr_196 = SR_ST_seq_state_39_2_ST_145 | SR_ST_pip_wait4syn_38_ST_165;

assign EXPR_node_logic_expr_197 = EXPR_node_logic_expr_196 | IO_WIRE_IO_IN_EXPR_startExpr_58_233;

assign EXPR_total_next_40 = REG_total_13 + IO_WIRE_IO_IN_REG_item_6_227;

assign EXPR_busy_next_44 = REG_busy_15 + VAL_busy_next_c_43;

assign EXPR_taken_next_48 = REG_taken_17 + VAL_taken_next_c_47;

always @(*) begin
    IO_WIRE_IO_OUT_WIRE_link_REQ1_36_211 <= WIRE_link_REQ1_36;
end

always @(*) begin
    IO_WIRE_IO_OUT_EXPR_pseudo_init_expr_168_213 <= EXPR_pseudo_init_expr_168;
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_total_13_261[7:0] <= REG_total_13[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_busy_15_265[7:0] <= REG_busy_15[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_taken_17_269[7:0] <= REG_taken_17[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


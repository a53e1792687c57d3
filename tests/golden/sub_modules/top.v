////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [7:0] t_sum,
    input wire clk,
    input wire mrst,
    input wire [7:0] din,
    output reg  [7:0] rb
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_t_sum_2;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_35;
reg   SR_ST_seq_state_27_0_ST_47;
reg   SR_ST_seq_state_27_1_ST_51;
    // ---- WIRE declarations ----
reg   WIRE_clk_32;
reg   WIRE_mrst_33;
reg  [7:0]  WIRE_din_1;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_36 = 1'b1;
wire  VAL_start_ST_UNSET_37 = 1'b0;
wire  VAL_upState_38 = 1'b1;
wire  VAL_seq_state_27_0_ST_SET_48 = 1'b1;
wire  VAL_seq_state_27_0_ST_UNSET_49 = 1'b0;
wire  VAL_seq_state_27_1_ST_SET_52 = 1'b1;
wire  VAL_seq_state_27_1_ST_UNSET_53 = 1'b0;
wire [7:0]  VAL_WIRE_din_1_DEFAULT_ZERO_68 = 8'h0;
wire [7:0]  VAL_t_sum_reset_3 = 8'h0;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_39;
wire [7:0]  EXPR_total_14;

    // ---- Phase 2.5 : sub-module output wire declarations ----
wire [7:0] IO_WIRE_IO_OUT_REG_ra_5_120;
wire [7:0] IO_WIRE_IO_OUT_REG_ri_8_124;
wire [7:0] IO_WIRE_IO_OUT_REG_rb_12_126;
wire [7:0] IO_WIRE_IO_OUT_REG_rb_12_160;
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_32) begin
    if (SR_ST_seq_state_27_0_ST_47) begin
        REG_t_sum_2[7:0] <= EXPR_total_14[7:0];
    end
    if (SR_ST_seq_state_27_1_ST_51) begin
        REG_t_sum_2[7:0] <= IO_WIRE_IO_OUT_REG_ra_5_120[7:0];
    end
    if (WIRE_mrst_33) begin
        REG_t_sum_2[7:0] <= VAL_t_sum_reset_3[7:0];
    end
end

always @(posedge WIRE_clk_32) begin
    SR_ST_start_ST_35 <= VAL_start_ST_UNSET_37;
    if (WIRE_mrst_33) begin
        SR_ST_start_ST_35 <= VAL_start_ST_SET_36;
    end
end

always @(posedge WIRE_clk_32) begin
    SR_ST_seq_state_27_0_ST_47 <= VAL_seq_state_27_0_ST_UNSET_49;
    if (EXPR_startExpr_39) begin
        SR_ST_seq_state_27_0_ST_47 <= VAL_seq_state_27_0_ST_SET_48;
    end
    if (WIRE_mrst_33) begin
        SR_ST_seq_state_27_0_ST_47 <= VAL_seq_state_27_0_ST_UNSET_49;
    end
end

always @(posedge WIRE_clk_32) begin
    SR_ST_seq_state_27_1_ST_51 <= VAL_seq_state_27_1_ST_UNSET_53;
    if (SR_ST_seq_state_27_0_ST_47) begin
        SR_ST_seq_state_27_1_ST_51 <= VAL_seq_state_27_1_ST_SET_52;
    end
    if (WIRE_mrst_33) begin
        SR_ST_seq_state_27_1_ST_51 <= VAL_seq_state_27_1_ST_UNSET_53;
    end
end

always @(*) begin
    WIRE_clk_32 <= clk;
end

always @(*) begin
    WIRE_mrst_33 <= mrst;
end

always @(*) begin
    WIRE_din_1[7:0] <= VAL_WIRE_din_1_DEFAULT_ZERO_68[7:0];
    WIRE_din_1[7:0] <= din[7:0];
end

assign EXPR_startExpr_39 = SR_ST_start_ST_35 == VAL_upState_38;

assign EXPR_total_14 = IO_WIRE_IO_OUT_REG_ri_8_124 + IO_WIRE_IO_OUT_REG_rb_12_126;

always @(*) begin
    t_sum[7:0] <= REG_t_sum_2[7:0];
end

always @(*) begin
    rb[7:0] <= IO_WIRE_IO_OUT_REG_rb_12_160[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
MODULE_left_4  MODULE_left_4 (
    .IO_WIRE_IO_OUT_REG_ra_5_120(IO_WIRE_IO_OUT_REG_ra_5_120),
    .IO_WIRE_IO_OUT_REG_ri_8_124(IO_WIRE_IO_OUT_REG_ri_8_124),
    .IO_WIRE_IO_IN_WIRE_din_1_128(WIRE_din_1),
    .IO_WIRE_IO_IN_REG_rb_12_130(IO_WIRE_IO_OUT_REG_rb_12_126),
    .IO_WIRE_IO_IN_WIRE_clk_32_132(WIRE_clk_32),
    .IO_WIRE_IO_IN_WIRE_mrst_33_134(WIRE_mrst_33),
    .IO_WIRE_IO_IN_EXPR_startExpr_39_136(EXPR_startExpr_39)
);
MODULE_right_11  MODULE_right_11 (
    .IO_WIRE_IO_OUT_REG_rb_12_126(IO_WIRE_IO_OUT_REG_rb_12_126),
    .IO_WIRE_IO_IN_REG_ri_8_146(IO_WIRE_IO_OUT_REG_ri_8_124),
    .IO_WIRE_IO_IN_WIRE_clk_32_148(WIRE_clk_32),
    .IO_WIRE_IO_IN_WIRE_mrst_33_150(WIRE_mrst_33),
    .IO_WIRE_IO_OUT_REG_rb_12_160(IO_WIRE_IO_OUT_REG_rb_12_160)
);
    // ---- Phase 5 : endmodule ----

endmodule


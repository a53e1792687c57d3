////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_left_4(
    output reg  [7:0] IO_WIRE_IO_OUT_REG_ra_5_120,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_ri_8_124,
    input wire [7:0] IO_WIRE_IO_IN_WIRE_din_1_128,
    input wire [7:0] IO_WIRE_IO_IN_REG_rb_12_130,
    input wire IO_WIRE_IO_IN_WIRE_clk_32_132,
    input wire IO_WIRE_IO_IN_WIRE_mrst_33_134,
    input wire IO_WIRE_IO_IN_EXPR_startExpr_39_136
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_ra_5;
    // ---- SR_ST declarations ----
reg   SR_ST_seq_state_15_0_ST_73;
reg   SR_ST_seq_state_15_1_ST_77;
    // ---- VAL declarations ----
wire  VAL_seq_state_15_0_ST_SET_74 = 1'b1;
wire  VAL_seq_state_15_0_ST_UNSET_75 = 1'b0;
wire  VAL_seq_state_15_1_ST_SET_78 = 1'b1;
wire  VAL_seq_state_15_1_ST_UNSET_79 = 1'b0;
wire [7:0]  VAL_ra_reset_6 = 8'h0;

    // ---- Phase 2.5 : sub-module output wire declarations ----
wire [7:0] IO_WIRE_IO_OUT_REG_ri_8_122;
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_32_132) begin
    if (SR_ST_seq_state_15_0_ST_73) begin
        REG_ra_5[7:0] <= IO_WIRE_IO_IN_WIRE_din_1_128[7:0];
    end
    if (SR_ST_seq_state_15_1_ST_77) begin
        REG_ra_5[7:0] <= IO_WIRE_IO_IN_REG_rb_12_130[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_33_134) begin
        REG_ra_5[7:0] <= VAL_ra_reset_6[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_32_132) begin
    SR_ST_seq_state_15_0_ST_73 <= VAL_seq_state_15_0_ST_UNSET_75;
    if (IO_WIRE_IO_IN_EXPR_startExpr_39_136) begin
        SR_ST_seq_state_15_0_ST_73 <= VAL_seq_state_15_0_ST_SET_74;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_33_134) begin
        SR_ST_seq_state_15_0_ST_73 <= VAL_seq_state_15_0_ST_UNSET_75;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_32_132) begin
    SR_ST_seq_state_15_1_ST_77 <= VAL_seq_state_15_1_ST_UNSET_79;
    if (SR_ST_seq_state_15_0_ST_73) begin
        SR_ST_seq_state_15_1_ST_77 <= VAL_seq_state_15_1_ST_SET_78;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_33_134) begin
        SR_ST_seq_state_15_1_ST_77 <= VAL_seq_state_15_1_ST_UNSET_79;
    end
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_ra_5_120[7:0] <= REG_ra_5[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_ri_8_124[7:0] <= IO_WIRE_IO_OUT_REG_ri_8_122[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
MODULE_inner_7  MODULE_inner_7 (
    .IO_WIRE_IO_OUT_REG_ri_8_122(IO_WIRE_IO_OUT_REG_ri_8_122),
    .IO_WIRE_IO_IN_REG_ra_5_138(REG_ra_5),
    .IO_WIRE_IO_IN_WIRE_clk_32_140(IO_WIRE_IO_IN_WIRE_clk_32_132),
    .IO_WIRE_IO_IN_WIRE_mrst_33_142(IO_WIRE_IO_IN_WIRE_mrst_33_134),
    .IO_WIRE_IO_IN_EXPR_startExpr_39_144(IO_WIRE_IO_IN_EXPR_startExpr_39_136)
);
    // ---- Phase 5 : endmodule ----

endmodule


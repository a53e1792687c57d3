////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_28;
    // ---- WIRE declarations ----
reg   WIRE_clk_25;
reg   WIRE_mrst_26;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_29 = 1'b1;
wire  VAL_start_ST_UNSET_30 = 1'b0;
wire  VAL_upState_31 = 1'b1;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_32;

    // ---- Phase 2.5 : sub-module output wire declarations ----
wire [7:0] IO_WIRE_IO_OUT_REG_r0_2_37;
wire [7:0] IO_WIRE_IO_OUT_REG_r1_3_41;
wire [7:0] IO_WIRE_IO_OUT_REG_r2_4_45;
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_25) begin
    SR_ST_start_ST_28 <= VAL_start_ST_UNSET_30;
    if (WIRE_mrst_26) begin
        SR_ST_start_ST_28 <= VAL_start_ST_SET_29;
    end
end

always @(*) begin
    WIRE_clk_25 <= clk;
end

always @(*) begin
    WIRE_mrst_26 <= mrst;
end

assign EXPR_startExpr_32 = SR_ST_start_ST_28 == VAL_upState_31;

    // ---- Phase 4 : sub-module instantiations ----
MODULE_a_1  MODULE_a_1 (
    .IO_WIRE_IO_OUT_REG_r0_2_37(IO_WIRE_IO_OUT_REG_r0_2_37),
    .IO_WIRE_IO_OUT_REG_r1_3_41(IO_WIRE_IO_OUT_REG_r1_3_41),
    .IO_WIRE_IO_OUT_REG_r2_4_45(IO_WIRE_IO_OUT_REG_r2_4_45)
);
MODULE_b_5  MODULE_b_5 (
    .IO_WIRE_IO_IN_REG_r0_2_39(IO_WIRE_IO_OUT_REG_r0_2_37),
    .IO_WIRE_IO_IN_REG_r1_3_43(IO_WIRE_IO_OUT_REG_r1_3_41),
    .IO_WIRE_IO_IN_REG_r2_4_47(IO_WIRE_IO_OUT_REG_r2_4_45),
    .IO_WIRE_IO_IN_WIRE_clk_25_49(WIRE_clk_25)
);
MODULE_c_9  MODULE_c_9 (
    .IO_WIRE_IO_IN_REG_r0_2_51(IO_WIRE_IO_OUT_REG_r0_2_37),
    .IO_WIRE_IO_IN_REG_r1_3_53(IO_WIRE_IO_OUT_REG_r1_3_41),
    .IO_WIRE_IO_IN_REG_r2_4_55(IO_WIRE_IO_OUT_REG_r2_4_45),
    .IO_WIRE_IO_IN_WIRE_clk_25_57(WIRE_clk_25)
);
    // ---- Phase 5 : endmodule ----

endmodule


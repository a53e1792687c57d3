////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_18;
    // ---- WIRE declarations ----
reg   WIRE_clk_15;
reg   WIRE_mrst_16;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_19 = 1'b1;
wire  VAL_start_ST_UNSET_20 = 1'b0;
wire  VAL_upState_21 = 1'b1;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_22;

    // ---- Phase 2.5 : sub-module output wire declarations ----
wire [7:0] IO_WIRE_IO_OUT_REG_r_2_27;
wire [7:0] IO_WIRE_IO_OUT_REG_r_4_33;
wire [7:0] IO_WIRE_IO_OUT_REG_r_6_39;
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_15) begin
    SR_ST_start_ST_18 <= VAL_start_ST_UNSET_20;
    if (WIRE_mrst_16) begin
        SR_ST_start_ST_18 <= VAL_start_ST_SET_19;
    end
end

always @(*) begin
    WIRE_clk_15 <= clk;
end

always @(*) begin
    WIRE_mrst_16 <= mrst;
end

assign EXPR_startExpr_22 = SR_ST_start_ST_18 == VAL_upState_21;

    // ---- Phase 4 : sub-module instantiations ----
MODULE_m0_1  MODULE_m0_1 (
    .IO_WIRE_IO_OUT_REG_r_2_27(IO_WIRE_IO_OUT_REG_r_2_27)
);
MODULE_m1_3  MODULE_m1_3 (
    .IO_WIRE_IO_IN_REG_r_2_29(IO_WIRE_IO_OUT_REG_r_2_27),
    .IO_WIRE_IO_IN_WIRE_clk_15_31(WIRE_clk_15),
    .IO_WIRE_IO_OUT_REG_r_4_33(IO_WIRE_IO_OUT_REG_r_4_33)
);
MODULE_m2_5  MODULE_m2_5 (
    .IO_WIRE_IO_IN_REG_r_4_35(IO_WIRE_IO_OUT_REG_r_4_33),
    .IO_WIRE_IO_IN_WIRE_clk_15_37(WIRE_clk_15),
    .IO_WIRE_IO_OUT_REG_r_6_39(IO_WIRE_IO_OUT_REG_r_6_39)
);
MODULE_m3_7  MODULE_m3_7 (
    .IO_WIRE_IO_IN_REG_r_6_41(IO_WIRE_IO_OUT_REG_r_6_39),
    .IO_WIRE_IO_IN_WIRE_clk_15_43(WIRE_clk_15)
);
    // ---- Phase 5 : endmodule ----

endmodule


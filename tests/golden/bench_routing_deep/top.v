////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_m0_0(
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [3:0]  REG_r_1;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_17;
    // ---- WIRE declarations ----
reg   WIRE_clk_14;
reg   WIRE_mrst_15;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_18 = 1'b1;
wire  VAL_start_ST_UNSET_19 = 1'b0;
wire  VAL_upState_20 = 1'b1;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_21;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----

always @(posedge WIRE_clk_14) begin
    SR_ST_start_ST_17 <= VAL_start_ST_UNSET_19;
    if (WIRE_mrst_15) begin
        SR_ST_start_ST_17 <= VAL_start_ST_SET_18;
    end
end

always @(*) begin
    WIRE_clk_14 <= clk;
end

always @(*) begin
    WIRE_mrst_15 <= mrst;
end

assign EXPR_startExpr_21 = SR_ST_start_ST_17 == VAL_upState_20;

    // ---- Phase 4 : sub-module instantiations ----
MODULE_m1_2  MODULE_m1_2 (
    .IO_WIRE_IO_IN_REG_r_1_26(REG_r_1),
    .IO_WIRE_IO_IN_WIRE_clk_14_28(WIRE_clk_14)
);
    // ---- Phase 5 : endmodule ----

endmodule


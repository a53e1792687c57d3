////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_m1_2(
    input wire [3:0] IO_WIRE_IO_IN_REG_r_1_26,
    input wire IO_WIRE_IO_IN_WIRE_clk_14_28
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [3:0]  REG_r_3;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_14_28) begin
    REG_r_3[3:0] <= IO_WIRE_IO_IN_REG_r_1_26[3:0];
end

    // ---- Phase 4 : sub-module instantiations ----
MODULE_m2_4  MODULE_m2_4 (
    .IO_WIRE_IO_IN_REG_r_3_30(REG_r_3),
    .IO_WIRE_IO_IN_WIRE_clk_14_32(IO_WIRE_IO_IN_WIRE_clk_14_28)
);
    // ---- Phase 5 : endmodule ----

endmodule


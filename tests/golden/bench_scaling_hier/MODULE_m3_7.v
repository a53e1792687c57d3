////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_m3_7(
    input wire [7:0] IO_WIRE_IO_IN_REG_r_6_41,
    input wire IO_WIRE_IO_IN_WIRE_clk_15_43
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r_8;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_15_43) begin
    REG_r_8[7:0] <= IO_WIRE_IO_IN_REG_r_6_41[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


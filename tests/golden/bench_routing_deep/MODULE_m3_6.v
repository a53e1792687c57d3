////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_m3_6(
    input wire [3:0] IO_WIRE_IO_IN_REG_r_5_34,
    input wire IO_WIRE_IO_IN_WIRE_clk_14_36
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [3:0]  REG_r_7;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_14_36) begin
    REG_r_7[3:0] <= IO_WIRE_IO_IN_REG_r_5_34[3:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


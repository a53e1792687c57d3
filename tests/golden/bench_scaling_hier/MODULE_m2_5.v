////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_m2_5(
    input wire [7:0] IO_WIRE_IO_IN_REG_r_4_35,
    input wire IO_WIRE_IO_IN_WIRE_clk_15_37,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r_6_39
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r_6;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_15_37) begin
    REG_r_6[7:0] <= IO_WIRE_IO_IN_REG_r_4_35[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_r_6_39[7:0] <= REG_r_6[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


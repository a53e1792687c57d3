////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_m0_3(
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r0_4_89,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r1_5_93
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r0_4;
reg  [7:0]  REG_r1_5;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----


always @(*) begin
    IO_WIRE_IO_OUT_REG_r0_4_89[7:0] <= REG_r0_4[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_r1_5_93[7:0] <= REG_r1_5[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


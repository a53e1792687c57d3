////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_a_1(
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r0_2_37,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r1_3_41,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r2_4_45
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r0_2;
reg  [7:0]  REG_r1_3;
reg  [7:0]  REG_r2_4;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----



always @(*) begin
    IO_WIRE_IO_OUT_REG_r0_2_37[7:0] <= REG_r0_2[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_r1_3_41[7:0] <= REG_r1_3[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_r2_4_45[7:0] <= REG_r2_4[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


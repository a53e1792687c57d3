////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_m0_1(
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r_2_27
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r_2;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----

always @(*) begin
    IO_WIRE_IO_OUT_REG_r_2_27[7:0] <= REG_r_2[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


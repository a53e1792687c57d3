////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_m1_3(
    input wire [7:0] IO_WIRE_IO_IN_REG_r_2_29,
    input wire IO_WIRE_IO_IN_WIRE_clk_15_31,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r_4_33
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r_4;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_15_31) begin
    REG_r_4[7:0] <= IO_WIRE_IO_IN_REG_r_2_29[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_r_4_33[7:0] <= REG_r_4[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


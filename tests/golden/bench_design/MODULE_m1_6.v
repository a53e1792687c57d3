////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_m1_6(
    input wire [7:0] IO_WIRE_IO_IN_REG_r0_4_91,
    input wire [7:0] IO_WIRE_IO_IN_REG_r1_5_95,
    input wire IO_WIRE_IO_IN_WIRE_clk_33_97,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r0_7_99,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_r1_8_103
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r0_7;
reg  [7:0]  REG_r1_8;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_33_97) begin
    REG_r0_7[7:0] <= IO_WIRE_IO_IN_REG_r0_4_91[7:0];
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_33_97) begin
    REG_r1_8[7:0] <= IO_WIRE_IO_IN_REG_r1_5_95[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_r0_7_99[7:0] <= REG_r0_7[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_r1_8_103[7:0] <= REG_r1_8[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


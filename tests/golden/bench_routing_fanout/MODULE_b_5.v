////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_b_5(
    input wire [7:0] IO_WIRE_IO_IN_REG_r0_2_39,
    input wire [7:0] IO_WIRE_IO_IN_REG_r1_3_43,
    input wire [7:0] IO_WIRE_IO_IN_REG_r2_4_47,
    input wire IO_WIRE_IO_IN_WIRE_clk_25_49
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r0_6;
reg  [7:0]  REG_r1_7;
reg  [7:0]  REG_r2_8;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_25_49) begin
    REG_r0_6[7:0] <= IO_WIRE_IO_IN_REG_r0_2_39[7:0];
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_25_49) begin
    REG_r1_7[7:0] <= IO_WIRE_IO_IN_REG_r1_3_43[7:0];
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_25_49) begin
    REG_r2_8[7:0] <= IO_WIRE_IO_IN_REG_r2_4_47[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


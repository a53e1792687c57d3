////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_c_9(
    input wire [7:0] IO_WIRE_IO_IN_REG_r0_2_51,
    input wire [7:0] IO_WIRE_IO_IN_REG_r1_3_53,
    input wire [7:0] IO_WIRE_IO_IN_REG_r2_4_55,
    input wire IO_WIRE_IO_IN_WIRE_clk_25_57
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_r0_10;
reg  [7:0]  REG_r1_11;
reg  [7:0]  REG_r2_12;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_25_57) begin
    REG_r0_10[7:0] <= IO_WIRE_IO_IN_REG_r0_2_51[7:0];
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_25_57) begin
    REG_r1_11[7:0] <= IO_WIRE_IO_IN_REG_r1_3_53[7:0];
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_25_57) begin
    REG_r2_12[7:0] <= IO_WIRE_IO_IN_REG_r2_4_55[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_right_11(
    output reg  [7:0] IO_WIRE_IO_OUT_REG_rb_12_126,
    input wire [7:0] IO_WIRE_IO_IN_REG_ri_8_146,
    input wire IO_WIRE_IO_IN_WIRE_clk_32_148,
    input wire IO_WIRE_IO_IN_WIRE_mrst_33_150,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_rb_12_160
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_rb_12;
    // ---- VAL declarations ----
wire [7:0]  VAL_rb_reset_13 = 8'h0;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_32_148) begin
    REG_rb_12[7:0] <= IO_WIRE_IO_IN_REG_ri_8_146[7:0];
    if (IO_WIRE_IO_IN_WIRE_mrst_33_150) begin
        REG_rb_12[7:0] <= VAL_rb_reset_13[7:0];
    end
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_rb_12_126[7:0] <= REG_rb_12[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_rb_12_160[7:0] <= REG_rb_12[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


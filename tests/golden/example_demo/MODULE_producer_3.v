////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_producer_3(
    input wire IO_WIRE_IO_IN_WIRE_clk_53_225,
    input wire IO_WIRE_IO_IN_WIRE_mrst_54_227,
    input wire IO_WIRE_IO_IN_EXPR_startExpr_60_229,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_value_4_231,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_value_4_247,
    output reg  IO_WIRE_IO_OUT_REG_flag_6_251
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_value_4;
reg   REG_flag_6;
    // ---- SR_ST declarations ----
reg   SR_ST_seq_state_16_0_ST_102;
reg   SR_ST_seq_state_16_1_ST_106;
reg   SR_ST_seq_state_23_0_ST_119;
reg   SR_ST_seq_state_11_0_ST_128;
reg   SR_ST_seq_state_11_2_ST_132;
    // ---- VAL declarations ----
wire  VAL_seq_state_16_0_ST_SET_103 = 1'b1;
wire  VAL_seq_state_16_0_ST_UNSET_104 = 1'b0;
wire  VAL_seq_state_16_1_ST_SET_107 = 1'b1;
wire  VAL_seq_state_16_1_ST_UNSET_108 = 1'b0;
wire  VAL_seq_state_23_0_ST_SET_120 = 1'b1;
wire  VAL_seq_state_23_0_ST_UNSET_121 = 1'b0;
wire  VAL_seq_state_11_0_ST_SET_129 = 1'b1;
wire  VAL_seq_state_11_0_ST_UNSET_130 = 1'b0;
wire  VAL_seq_state_11_2_ST_SET_133 = 1'b1;
wire  VAL_seq_state_11_2_ST_UNSET_134 = 1'b0;
wire [7:0]  VAL_value_reset_5 = 8'h0;
wire  VAL_flag_reset_7 = 1'b0;
wire [7:0]  VAL_const_c_12 = 8'ha;
wire [7:0]  VAL_const_c_17 = 8'h14;
wire [7:0]  VAL_const_c_20 = 8'h1e;
wire  VAL_const_c_24 = 1'b1;
wire [7:0]  VAL_const_c_27 = 8'h28;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_225) begin
    if (SR_ST_seq_state_16_0_ST_102) begin
        REG_value_4[7:0] <= VAL_const_c_17[7:0];
    end
    if (SR_ST_seq_state_16_1_ST_106) begin
        REG_value_4[7:0] <= VAL_const_c_20[7:0];
    end
    if (SR_ST_seq_state_11_0_ST_128) begin
        REG_value_4[7:0] <= VAL_const_c_12[7:0];
    end
    if (SR_ST_seq_state_11_2_ST_132) begin
        REG_value_4[7:0] <= VAL_const_c_27[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_227) begin
        REG_value_4[7:0] <= VAL_value_reset_5[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_225) begin
    if (SR_ST_seq_state_23_0_ST_119) begin
        REG_flag_6 <= VAL_const_c_24;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_227) begin
        REG_flag_6 <= VAL_flag_reset_7;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_225) begin
    SR_ST_seq_state_16_0_ST_102 <= VAL_seq_state_16_0_ST_UNSET_104;
    if (SR_ST_seq_state_11_0_ST_128) begin
        SR_ST_seq_state_16_0_ST_102 <= VAL_seq_state_16_0_ST_SET_103;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_227) begin
        SR_ST_seq_state_16_0_ST_102 <= VAL_seq_state_16_0_ST_UNSET_104;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_225) begin
    SR_ST_seq_state_16_1_ST_106 <= VAL_seq_state_16_1_ST_UNSET_108;
    if (SR_ST_seq_state_16_0_ST_102) begin
        SR_ST_seq_state_16_1_ST_106 <= VAL_seq_state_16_1_ST_SET_107;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_227) begin
        SR_ST_seq_state_16_1_ST_106 <= VAL_seq_state_16_1_ST_UNSET_108;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_225) begin
    SR_ST_seq_state_23_0_ST_119 <= VAL_seq_state_23_0_ST_UNSET_121;
    if (SR_ST_seq_state_11_0_ST_128) begin
        SR_ST_seq_state_23_0_ST_119 <= VAL_seq_state_23_0_ST_SET_120;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_227) begin
        SR_ST_seq_state_23_0_ST_119 <= VAL_seq_state_23_0_ST_UNSET_121;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_225) begin
    SR_ST_seq_state_11_0_ST_128 <= VAL_seq_state_11_0_ST_UNSET_130;
    if (IO_WIRE_IO_IN_EXPR_startExpr_60_229) begin
        SR_ST_seq_state_11_0_ST_128 <= VAL_seq_state_11_0_ST_SET_129;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_227) begin
        SR_ST_seq_state_11_0_ST_128 <= VAL_seq_state_11_0_ST_UNSET_130;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_225) begin
    SR_ST_seq_state_11_2_ST_132 <= VAL_seq_state_11_2_ST_UNSET_134;
    if (SR_ST_seq_state_16_1_ST_106) begin
        SR_ST_seq_state_11_2_ST_132 <= VAL_seq_state_11_2_ST_SET_133;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_227) begin
        SR_ST_seq_state_11_2_ST_132 <= VAL_seq_state_11_2_ST_UNSET_134;
    end
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_value_4_231[7:0] <= REG_value_4[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_value_4_247[7:0] <= REG_value_4[7:0];
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_flag_6_251 <= REG_flag_6;
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


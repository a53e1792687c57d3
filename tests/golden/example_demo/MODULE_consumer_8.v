////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_consumer_8(
    input wire [7:0] IO_WIRE_IO_IN_REG_value_4_233,
    input wire IO_WIRE_IO_IN_WIRE_clk_53_235,
    input wire IO_WIRE_IO_IN_WIRE_mrst_54_237,
    input wire IO_WIRE_IO_IN_EXPR_startExpr_60_239,
    output reg  [7:0] IO_WIRE_IO_OUT_REG_copy_9_255
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_copy_9;
    // ---- SR_ST declarations ----
reg   SR_ST_seq_state_30_0_ST_164;
reg   SR_ST_seq_state_30_1_ST_168;
reg   SR_ST_seq_state_30_2_ST_172;
reg   SR_ST_seq_state_30_3_ST_176;
reg   SR_ST_seq_state_30_4_ST_180;
reg   SR_ST_seq_state_30_5_ST_184;
    // ---- VAL declarations ----
wire  VAL_seq_state_30_0_ST_SET_165 = 1'b1;
wire  VAL_seq_state_30_0_ST_UNSET_166 = 1'b0;
wire  VAL_seq_state_30_1_ST_SET_169 = 1'b1;
wire  VAL_seq_state_30_1_ST_UNSET_170 = 1'b0;
wire  VAL_seq_state_30_2_ST_SET_173 = 1'b1;
wire  VAL_seq_state_30_2_ST_UNSET_174 = 1'b0;
wire  VAL_seq_state_30_3_ST_SET_177 = 1'b1;
wire  VAL_seq_state_30_3_ST_UNSET_178 = 1'b0;
wire  VAL_seq_state_30_4_ST_SET_181 = 1'b1;
wire  VAL_seq_state_30_4_ST_UNSET_182 = 1'b0;
wire  VAL_seq_state_30_5_ST_SET_185 = 1'b1;
wire  VAL_seq_state_30_5_ST_UNSET_186 = 1'b0;
wire [7:0]  VAL_copy_reset_10 = 8'h0;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_235) begin
    if (SR_ST_seq_state_30_0_ST_164) begin
        REG_copy_9[7:0] <= IO_WIRE_IO_IN_REG_value_4_233[7:0];
    end
    if (SR_ST_seq_state_30_1_ST_168) begin
        REG_copy_9[7:0] <= IO_WIRE_IO_IN_REG_value_4_233[7:0];
    end
    if (SR_ST_seq_state_30_2_ST_172) begin
        REG_copy_9[7:0] <= IO_WIRE_IO_IN_REG_value_4_233[7:0];
    end
    if (SR_ST_seq_state_30_3_ST_176) begin
        REG_copy_9[7:0] <= IO_WIRE_IO_IN_REG_value_4_233[7:0];
    end
    if (SR_ST_seq_state_30_4_ST_180) begin
        REG_copy_9[7:0] <= IO_WIRE_IO_IN_REG_value_4_233[7:0];
    end
    if (SR_ST_seq_state_30_5_ST_184) begin
        REG_copy_9[7:0] <= IO_WIRE_IO_IN_REG_value_4_233[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_237) begin
        REG_copy_9[7:0] <= VAL_copy_reset_10[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_235) begin
    SR_ST_seq_state_30_0_ST_164 <= VAL_seq_state_30_0_ST_UNSET_166;
    if (IO_WIRE_IO_IN_EXPR_startExpr_60_239) begin
        SR_ST_seq_state_30_0_ST_164 <= VAL_seq_state_30_0_ST_SET_165;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_237) begin
        SR_ST_seq_state_30_0_ST_164 <= VAL_seq_state_30_0_ST_UNSET_166;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_235) begin
    SR_ST_seq_state_30_1_ST_168 <= VAL_seq_state_30_1_ST_UNSET_170;
    if (SR_ST_seq_state_30_0_ST_164) begin
        SR_ST_seq_state_30_1_ST_168 <= VAL_seq_state_30_1_ST_SET_169;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_237) begin
        SR_ST_seq_state_30_1_ST_168 <= VAL_seq_state_30_1_ST_UNSET_170;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_235) begin
    SR_ST_seq_state_30_2_ST_172 <= VAL_seq_state_30_2_ST_UNSET_174;
    if (SR_ST_seq_state_30_1_ST_168) begin
        SR_ST_seq_state_30_2_ST_172 <= VAL_seq_state_30_2_ST_SET_173;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_237) begin
        SR_ST_seq_state_30_2_ST_172 <= VAL_seq_state_30_2_ST_UNSET_174;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_235) begin
    SR_ST_seq_state_30_3_ST_176 <= VAL_seq_state_30_3_ST_UNSET_178;
    if (SR_ST_seq_state_30_2_ST_172) begin
        SR_ST_seq_state_30_3_ST_176 <= VAL_seq_state_30_3_ST_SET_177;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_237) begin
        SR_ST_seq_state_30_3_ST_176 <= VAL_seq_state_30_3_ST_UNSET_178;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_235) begin
    SR_ST_seq_state_30_4_ST_180 <= VAL_seq_state_30_4_ST_UNSET_182;
    if (SR_ST_seq_state_30_3_ST_176) begin
        SR_ST_seq_state_30_4_ST_180 <= VAL_seq_state_30_4_ST_SET_181;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_237) begin
        SR_ST_seq_state_30_4_ST_180 <= VAL_seq_state_30_4_ST_UNSET_182;
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_53_235) begin
    SR_ST_seq_state_30_5_ST_184 <= VAL_seq_state_30_5_ST_UNSET_186;
    if (SR_ST_seq_state_30_4_ST_180) begin
        SR_ST_seq_state_30_5_ST_184 <= VAL_seq_state_30_5_ST_SET_185;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_54_237) begin
        SR_ST_seq_state_30_5_ST_184 <= VAL_seq_state_30_5_ST_UNSET_186;
    end
end

always @(*) begin
    IO_WIRE_IO_OUT_REG_copy_9_255[7:0] <= REG_copy_9[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [15:0] counter,
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [15:0]  REG_counter_1;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_36;
reg   SR_ST_seq_state_20_0_ST_48;
reg   SR_ST_seq_state_20_1_ST_52;
reg   SR_ST_seq_state_20_2_ST_56;
reg   SR_ST_seq_state_20_3_ST_60;
    // ---- WIRE declarations ----
reg   WIRE_clk_33;
reg   WIRE_mrst_34;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_37 = 1'b1;
wire  VAL_start_ST_UNSET_38 = 1'b0;
wire  VAL_upState_39 = 1'b1;
wire  VAL_seq_state_20_0_ST_SET_49 = 1'b1;
wire  VAL_seq_state_20_0_ST_UNSET_50 = 1'b0;
wire  VAL_seq_state_20_1_ST_SET_53 = 1'b1;
wire  VAL_seq_state_20_1_ST_UNSET_54 = 1'b0;
wire  VAL_seq_state_20_2_ST_SET_57 = 1'b1;
wire  VAL_seq_state_20_2_ST_UNSET_58 = 1'b0;
wire  VAL_seq_state_20_3_ST_SET_61 = 1'b1;
wire  VAL_seq_state_20_3_ST_UNSET_62 = 1'b0;
wire [15:0]  VAL_zero_2 = 16'h0;
wire [15:0]  VAL_const_c_21 = 16'h0;
wire [15:0]  VAL_const_c_24 = 16'h1;
wire [15:0]  VAL_const_c_27 = 16'h2;
wire [15:0]  VAL_const_c_30 = 16'h3;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_40;

    // ---- Phase 2.5 : sub-module output wire declarations ----
wire [7:0] IO_WIRE_IO_OUT_REG_r0_4_89;
wire [7:0] IO_WIRE_IO_OUT_REG_r1_5_93;
wire [7:0] IO_WIRE_IO_OUT_REG_r0_7_99;
wire [7:0] IO_WIRE_IO_OUT_REG_r1_8_103;
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_33) begin
    if (SR_ST_seq_state_20_0_ST_48) begin
        REG_counter_1[15:0] <= VAL_const_c_21[15:0];
    end
    if (SR_ST_seq_state_20_1_ST_52) begin
        REG_counter_1[15:0] <= VAL_const_c_24[15:0];
    end
    if (SR_ST_seq_state_20_2_ST_56) begin
        REG_counter_1[15:0] <= VAL_const_c_27[15:0];
    end
    if (SR_ST_seq_state_20_3_ST_60) begin
        REG_counter_1[15:0] <= VAL_const_c_30[15:0];
    end
    if (WIRE_mrst_34) begin
        REG_counter_1[15:0] <= VAL_zero_2[15:0];
    end
end

always @(posedge WIRE_clk_33) begin
    SR_ST_start_ST_36 <= VAL_start_ST_UNSET_38;
    if (WIRE_mrst_34) begin
        SR_ST_start_ST_36 <= VAL_start_ST_SET_37;
    end
end

always @(posedge WIRE_clk_33) begin
    SR_ST_seq_state_20_0_ST_48 <= VAL_seq_state_20_0_ST_UNSET_50;
    if (EXPR_startExpr_40) begin
        SR_ST_seq_state_20_0_ST_48 <= VAL_seq_state_20_0_ST_SET_49;
    end
    if (WIRE_mrst_34) begin
        SR_ST_seq_state_20_0_ST_48 <= VAL_seq_state_20_0_ST_UNSET_50;
    end
end

always @(posedge WIRE_clk_33) begin
    SR_ST_seq_state_20_1_ST_52 <= VAL_seq_state_20_1_ST_UNSET_54;
    if (SR_ST_seq_state_20_0_ST_48) begin
        SR_ST_seq_state_20_1_ST_52 <= VAL_seq_state_20_1_ST_SET_53;
    end
    if (WIRE_mrst_34) begin
        SR_ST_seq_state_20_1_ST_52 <= VAL_seq_state_20_1_ST_UNSET_54;
    end
end

always @(posedge WIRE_clk_33) begin
    SR_ST_seq_state_20_2_ST_56 <= VAL_seq_state_20_2_ST_UNSET_58;
    if (SR_ST_seq_state_20_1_ST_52) begin
        SR_ST_seq_state_20_2_ST_56 <= VAL_seq_state_20_2_ST_SET_57;
    end
    if (WIRE_mrst_34) begin
        SR_ST_seq_state_20_2_ST_56 <= VAL_seq_state_20_2_ST_UNSET_58;
    end
end

always @(posedge WIRE_clk_33) begin
    SR_ST_seq_state_20_3_ST_60 <= VAL_seq_state_20_3_ST_UNSET_62;
    if (SR_ST_seq_state_20_2_ST_56) begin
        SR_ST_seq_state_20_3_ST_60 <= VAL_seq_state_20_3_ST_SET_61;
    end
    if (WIRE_mrst_34) begin
        SR_ST_seq_state_20_3_ST_60 <= VAL_seq_state_20_3_ST_UNSET_62;
    end
end

always @(*) begin
    WIRE_clk_33 <= clk;
end

always @(*) begin
    WIRE_mrst_34 <= mrst;
end

assign EXPR_startExpr_40 = SR_ST_start_ST_36 == VAL_upState_39;

always @(*) begin
    counter[15:0] <= REG_counter_1[15:0];
end

    // ---- Phase 4 : sub-module instantiations ----
MODULE_m0_3  MODULE_m0_3 (
    .IO_WIRE_IO_OUT_REG_r0_4_89(IO_WIRE_IO_OUT_REG_r0_4_89),
    .IO_WIRE_IO_OUT_REG_r1_5_93(IO_WIRE_IO_OUT_REG_r1_5_93)
);
MODULE_m1_6  MODULE_m1_6 (
    .IO_WIRE_IO_IN_REG_r0_4_91(IO_WIRE_IO_OUT_REG_r0_4_89),
    .IO_WIRE_IO_IN_REG_r1_5_95(IO_WIRE_IO_OUT_REG_r1_5_93),
    .IO_WIRE_IO_IN_WIRE_clk_33_97(WIRE_clk_33),
    .IO_WIRE_IO_OUT_REG_r0_7_99(IO_WIRE_IO_OUT_REG_r0_7_99),
    .IO_WIRE_IO_OUT_REG_r1_8_103(IO_WIRE_IO_OUT_REG_r1_8_103)
);
MODULE_m2_9  MODULE_m2_9 (
    .IO_WIRE_IO_IN_REG_r0_7_101(IO_WIRE_IO_OUT_REG_r0_7_99),
    .IO_WIRE_IO_IN_REG_r1_8_105(IO_WIRE_IO_OUT_REG_r1_8_103),
    .IO_WIRE_IO_IN_WIRE_clk_33_107(WIRE_clk_33)
);
    // ---- Phase 5 : endmodule ----

endmodule


////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [1:0] phase,
    input wire clk,
    input wire mrst,
    output reg  [7:0] value,
    output reg  flag,
    output reg  [7:0] copy
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [1:0]  REG_phase_1;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_56;
reg   SR_ST_seq_state_43_0_ST_68;
reg   SR_ST_seq_state_43_1_ST_72;
reg   SR_ST_seq_state_43_2_ST_76;
    // ---- WIRE declarations ----
reg   WIRE_clk_53;
reg   WIRE_mrst_54;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_57 = 1'b1;
wire  VAL_start_ST_UNSET_58 = 1'b0;
wire  VAL_upState_59 = 1'b1;
wire  VAL_seq_state_43_0_ST_SET_69 = 1'b1;
wire  VAL_seq_state_43_0_ST_UNSET_70 = 1'b0;
wire  VAL_seq_state_43_1_ST_SET_73 = 1'b1;
wire  VAL_seq_state_43_1_ST_UNSET_74 = 1'b0;
wire  VAL_seq_state_43_2_ST_SET_77 = 1'b1;
wire  VAL_seq_state_43_2_ST_UNSET_78 = 1'b0;
wire [1:0]  VAL_phase_reset_2 = 2'h0;
wire [1:0]  VAL_const_c_44 = 2'h1;
wire [1:0]  VAL_const_c_47 = 2'h2;
wire [1:0]  VAL_const_c_50 = 2'h3;
    // ---- EXPR declarations ----
wire  EXPR_startExpr_60;

    // ---- Phase 2.5 : sub-module output wire declarations ----
wire [7:0] IO_WIRE_IO_OUT_REG_value_4_231;
wire [7:0] IO_WIRE_IO_OUT_REG_value_4_247;
wire IO_WIRE_IO_OUT_REG_flag_6_251;
wire [7:0] IO_WIRE_IO_OUT_REG_copy_9_255;
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_53) begin
    if (SR_ST_seq_state_43_0_ST_68) begin
        REG_phase_1[1:0] <= VAL_const_c_44[1:0];
    end
    if (SR_ST_seq_state_43_1_ST_72) begin
        REG_phase_1[1:0] <= VAL_const_c_47[1:0];
    end
    if (SR_ST_seq_state_43_2_ST_76) begin
        REG_phase_1[1:0] <= VAL_const_c_50[1:0];
    end
    if (WIRE_mrst_54) begin
        REG_phase_1[1:0] <= VAL_phase_reset_2[1:0];
    end
end

always @(posedge WIRE_clk_53) begin
    SR_ST_start_ST_56 <= VAL_start_ST_UNSET_58;
    if (WIRE_mrst_54) begin
        SR_ST_start_ST_56 <= VAL_start_ST_SET_57;
    end
end

always @(posedge WIRE_clk_53) begin
    SR_ST_seq_state_43_0_ST_68 <= VAL_seq_state_43_0_ST_UNSET_70;
    if (EXPR_startExpr_60) begin
        SR_ST_seq_state_43_0_ST_68 <= VAL_seq_state_43_0_ST_SET_69;
    end
    if (WIRE_mrst_54) begin
        SR_ST_seq_state_43_0_ST_68 <= VAL_seq_state_43_0_ST_UNSET_70;
    end
end

always @(posedge WIRE_clk_53) begin
    SR_ST_seq_state_43_1_ST_72 <= VAL_seq_state_43_1_ST_UNSET_74;
    if (SR_ST_seq_state_43_0_ST_68) begin
        SR_ST_seq_state_43_1_ST_72 <= VAL_seq_state_43_1_ST_SET_73;
    end
    if (WIRE_mrst_54) begin
        SR_ST_seq_state_43_1_ST_72 <= VAL_seq_state_43_1_ST_UNSET_74;
    end
end

always @(posedge WIRE_clk_53) begin
    SR_ST_seq_state_43_2_ST_76 <= VAL_seq_state_43_2_ST_UNSET_78;
    if (SR_ST_seq_state_43_1_ST_72) begin
        SR_ST_seq_state_43_2_ST_76 <= VAL_seq_state_43_2_ST_SET_77;
    end
    if (WIRE_mrst_54) begin
        SR_ST_seq_state_43_2_ST_76 <= VAL_seq_state_43_2_ST_UNSET_78;
    end
end

always @(*) begin
    WIRE_clk_53 <= clk;
end

always @(*) begin
    WIRE_mrst_54 <= mrst;
end

assign EXPR_startExpr_60 = SR_ST_start_ST_56 == VAL_upState_59;

always @(*) begin
    phase[1:0] <= REG_phase_1[1:0];
end

always @(*) begin
    value[7:0] <= IO_WIRE_IO_OUT_REG_value_4_247[7:0];
end

always @(*) begin
    flag <= IO_WIRE_IO_OUT_REG_flag_6_251;
end

always @(*) begin
    copy[7:0] <= IO_WIRE_IO_OUT_REG_copy_9_255[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
MODULE_producer_3  MODULE_producer_3 (
    .IO_WIRE_IO_IN_WIRE_clk_53_225(WIRE_clk_53),
    .IO_WIRE_IO_IN_WIRE_mrst_54_227(WIRE_mrst_54),
    .IO_WIRE_IO_IN_EXPR_startExpr_60_229(EXPR_startExpr_60),
    .IO_WIRE_IO_OUT_REG_value_4_231(IO_WIRE_IO_OUT_REG_value_4_231),
    .IO_WIRE_IO_OUT_REG_value_4_247(IO_WIRE_IO_OUT_REG_value_4_247),
    .IO_WIRE_IO_OUT_REG_flag_6_251(IO_WIRE_IO_OUT_REG_flag_6_251)
);
MODULE_consumer_8  MODULE_consumer_8 (
    .IO_WIRE_IO_IN_REG_value_4_233(IO_WIRE_IO_OUT_REG_value_4_231),
    .IO_WIRE_IO_IN_WIRE_clk_53_235(WIRE_clk_53),
    .IO_WIRE_IO_IN_WIRE_mrst_54_237(WIRE_mrst_54),
    .IO_WIRE_IO_IN_EXPR_startExpr_60_239(EXPR_startExpr_60),
    .IO_WIRE_IO_OUT_REG_copy_9_255(IO_WIRE_IO_OUT_REG_copy_9_255)
);
    // ---- Phase 5 : endmodule ----

endmodule


////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    input wire clk,
    input wire mrst,
    output reg  [3:0] cnt
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_27;
    // ---- WIRE declarations ----
reg   WIRE_clk_24;
reg   WIRE_mrst_25;
reg   WIRE_b0_1;
reg   WIRE_b1_2;
reg   WIRE_b2_3;
reg   WIRE_b3_4;
reg   WIRE_b4_5;
reg   WIRE_b5_6;
reg   WIRE_b6_7;
reg   WIRE_b7_8;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_28 = 1'b1;
wire  VAL_start_ST_UNSET_29 = 1'b0;
wire  VAL_upState_30 = 1'b1;
wire  VAL_WIRE_b0_1_DEFAULT_ZERO_36 = 1'b0;
wire  VAL_WIRE_b1_2_DEFAULT_ZERO_38 = 1'b0;
wire  VAL_WIRE_b2_3_DEFAULT_ZERO_40 = 1'b0;
wire  VAL_WIRE_b3_4_DEFAULT_ZERO_42 = 1'b0;
wire  VAL_WIRE_b4_5_DEFAULT_ZERO_44 = 1'b0;
wire  VAL_WIRE_b5_6_DEFAULT_ZERO_46 = 1'b0;
wire  VAL_WIRE_b6_7_DEFAULT_ZERO_48 = 1'b0;
wire  VAL_WIRE_b7_8_DEFAULT_ZERO_50 = 1'b0;
    // ---- EXPR declarations ----
wire [3:0]  EXPR_cnt_ext_9;
wire [3:0]  EXPR_cnt_ext_10;
wire [3:0]  EXPR_cnt_ext_11;
wire [3:0]  EXPR_cnt_ext_12;
wire [3:0]  EXPR_cnt_ext_13;
wire [3:0]  EXPR_cnt_ext_14;
wire [3:0]  EXPR_cnt_ext_15;
wire [3:0]  EXPR_cnt_ext_16;
wire [3:0]  EXPR_cnt_t_17;
wire [3:0]  EXPR_cnt_t_18;
wire [3:0]  EXPR_cnt_t_19;
wire [3:0]  EXPR_cnt_t_20;
wire [3:0]  EXPR_cnt_t_21;
wire [3:0]  EXPR_cnt_t_22;
wire [3:0]  EXPR_cnt_t_23;
wire  EXPR_startExpr_31;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_24) begin
    SR_ST_start_ST_27 <= VAL_start_ST_UNSET_29;
    if (WIRE_mrst_25) begin
        SR_ST_start_ST_27 <= VAL_start_ST_SET_28;
    end
end

always @(*) begin
    WIRE_clk_24 <= clk;
end

always @(*) begin
    WIRE_mrst_25 <= mrst;
end

always @(*) begin
    WIRE_b0_1 <= VAL_WIRE_b0_1_DEFAULT_ZERO_36;
end

always @(*) begin
    WIRE_b1_2 <= VAL_WIRE_b1_2_DEFAULT_ZERO_38;
end

always @(*) begin
    WIRE_b2_3 <= VAL_WIRE_b2_3_DEFAULT_ZERO_40;
end

always @(*) begin
    WIRE_b3_4 <= VAL_WIRE_b3_4_DEFAULT_ZERO_42;
end

always @(*) begin
    WIRE_b4_5 <= VAL_WIRE_b4_5_DEFAULT_ZERO_44;
end

always @(*) begin
    WIRE_b5_6 <= VAL_WIRE_b5_6_DEFAULT_ZERO_46;
end

always @(*) begin
    WIRE_b6_7 <= VAL_WIRE_b6_7_DEFAULT_ZERO_48;
end

always @(*) begin
    WIRE_b7_8 <= VAL_WIRE_b7_8_DEFAULT_ZERO_50;
end

assign EXPR_cnt_ext_9 = WIRE_b0_1;

assign EXPR_cnt_ext_10 = WIRE_b1_2;

assign EXPR_cnt_ext_11 = WIRE_b2_3;

assign EXPR_cnt_ext_12 = WIRE_b3_4;

assign EXPR_cnt_ext_13 = WIRE_b4_5;

assign EXPR_cnt_ext_14 = WIRE_b5_6;

assign EXPR_cnt_ext_15 = WIRE_b6_7;

assign EXPR_cnt_ext_16 = WIRE_b7_8;

assign EXPR_cnt_t_17 = EXPR_cnt_ext_9[3:0] + EXPR_cnt_ext_10[3:0];

assign EXPR_cnt_t_18 = EXPR_cnt_ext_11[3:0] + EXPR_cnt_ext_12[3:0];

assign EXPR_cnt_t_19 = EXPR_cnt_ext_13[3:0] + EXPR_cnt_ext_14[3:0];

assign EXPR_cnt_t_20 = EXPR_cnt_ext_15[3:0] + EXPR_cnt_ext_16[3:0];

assign EXPR_cnt_t_21 = EXPR_cnt_t_17[3:0] + EXPR_cnt_t_18[3:0];

assign EXPR_cnt_t_22 = EXPR_cnt_t_19[3:0] + EXPR_cnt_t_20[3:0];

assign EXPR_cnt_t_23 = EXPR_cnt_t_21[3:0] + EXPR_cnt_t_22[3:0];

assign EXPR_startExpr_31 = SR_ST_start_ST_27 == VAL_upState_30;

always @(*) begin
    cnt[3:0] <= EXPR_cnt_t_23[3:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


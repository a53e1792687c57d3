////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    input wire clk,
    input wire mrst
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_g_E0_v_4;
reg  [7:0]  REG_g_E1_v_5;
reg  [7:0]  REG_g_E2_v_6;
reg  [7:0]  REG_g_E3_v_7;
reg  [7:0]  REG_g_E4_v_8;
reg  [7:0]  REG_g_E5_v_9;
reg  [7:0]  REG_g_E6_v_10;
reg  [7:0]  REG_g_E7_v_11;
reg  [7:0]  REG_g_E8_v_12;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_60;
    // ---- WIRE declarations ----
reg   WIRE_clk_57;
reg   WIRE_mrst_58;
reg  [1:0]  WIRE_r_1;
reg  [1:0]  WIRE_c_2;
reg  [7:0]  WIRE_x_3;
    // ---- VAL declarations ----
wire [1:0]  VAL_WIRE_r_1_EQ0_C_14 = 2'h0;
wire [1:0]  VAL_WIRE_c_2_EQ0_C_16 = 2'h0;
wire [1:0]  VAL_WIRE_c_2_EQ1_C_20 = 2'h1;
wire [1:0]  VAL_WIRE_c_2_EQ2_C_24 = 2'h2;
wire [1:0]  VAL_WIRE_r_1_EQ1_C_28 = 2'h1;
wire [1:0]  VAL_WIRE_c_2_EQ0_C_30 = 2'h0;
wire [1:0]  VAL_WIRE_c_2_EQ1_C_34 = 2'h1;
wire [1:0]  VAL_WIRE_c_2_EQ2_C_38 = 2'h2;
wire [1:0]  VAL_WIRE_r_1_EQ2_C_42 = 2'h2;
wire [1:0]  VAL_WIRE_c_2_EQ0_C_44 = 2'h0;
wire [1:0]  VAL_WIRE_c_2_EQ1_C_48 = 2'h1;
wire [1:0]  VAL_WIRE_c_2_EQ2_C_52 = 2'h2;
wire  VAL_start_ST_SET_61 = 1'b1;
wire  VAL_start_ST_UNSET_62 = 1'b0;
wire  VAL_upState_63 = 1'b1;
wire [1:0]  VAL_WIRE_r_1_DEFAULT_ZERO_78 = 2'h0;
wire [1:0]  VAL_WIRE_c_2_DEFAULT_ZERO_80 = 2'h0;
wire [7:0]  VAL_WIRE_x_3_DEFAULT_ZERO_82 = 8'h0;
    // ---- EXPR declarations ----
wire  EXPR_WIRE_r_1_EQ0_15;
wire  EXPR_WIRE_c_2_EQ0_17;
wire  EXPR_EXPR_WIRE_c_2_EQ0_17_WE_18;
wire  EXPR_WIRE_c_2_EQ1_21;
wire  EXPR_EXPR_WIRE_c_2_EQ1_21_WE_22;
wire  EXPR_WIRE_c_2_EQ2_25;
wire  EXPR_EXPR_WIRE_c_2_EQ2_25_WE_26;
wire  EXPR_WIRE_r_1_EQ1_29;
wire  EXPR_WIRE_c_2_EQ0_31;
wire  EXPR_EXPR_WIRE_c_2_EQ0_31_WE_32;
wire  EXPR_WIRE_c_2_EQ1_35;
wire  EXPR_EXPR_WIRE_c_2_EQ1_35_WE_36;
wire  EXPR_WIRE_c_2_EQ2_39;
wire  EXPR_EXPR_WIRE_c_2_EQ2_39_WE_40;
wire  EXPR_WIRE_r_1_EQ2_43;
wire  EXPR_WIRE_c_2_EQ0_45;
wire  EXPR_EXPR_WIRE_c_2_EQ0_45_WE_46;
wire  EXPR_WIRE_c_2_EQ1_49;
wire  EXPR_EXPR_WIRE_c_2_EQ1_49_WE_50;
wire  EXPR_WIRE_c_2_EQ2_53;
wire  EXPR_EXPR_WIRE_c_2_EQ2_53_WE_54;
wire  EXPR_startExpr_64;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_57) begin
    if (EXPR_EXPR_WIRE_c_2_EQ0_17_WE_18) begin
        REG_g_E0_v_4[7:0] <= WIRE_x_3[7:0];
    end
end

always @(posedge WIRE_clk_57) begin
    if (EXPR_EXPR_WIRE_c_2_EQ1_21_WE_22) begin
        REG_g_E1_v_5[7:0] <= WIRE_x_3[7:0];
    end
end

always @(posedge WIRE_clk_57) begin
    if (EXPR_EXPR_WIRE_c_2_EQ2_25_WE_26) begin
        REG_g_E2_v_6[7:0] <= WIRE_x_3[7:0];
    end
end

always @(posedge WIRE_clk_57) begin
    if (EXPR_EXPR_WIRE_c_2_EQ0_31_WE_32) begin
        REG_g_E3_v_7[7:0] <= WIRE_x_3[7:0];
    end
end

always @(posedge WIRE_clk_57) begin
    if (EXPR_EXPR_WIRE_c_2_EQ1_35_WE_36) begin
        REG_g_E4_v_8[7:0] <= WIRE_x_3[7:0];
    end
end

always @(posedge WIRE_clk_57) begin
    if (EXPR_EXPR_WIRE_c_2_EQ2_39_WE_40) begin
        REG_g_E5_v_9[7:0] <= WIRE_x_3[7:0];
    end
end

always @(posedge WIRE_clk_57) begin
    if (EXPR_EXPR_WIRE_c_2_EQ0_45_WE_46) begin
        REG_g_E6_v_10[7:0] <= WIRE_x_3[7:0];
    end
end

always @(posedge WIRE_clk_57) begin
    if (EXPR_EXPR_WIRE_c_2_EQ1_49_WE_50) begin
        REG_g_E7_v_11[7:0] <= WIRE_x_3[7:0];
    end
end

always @(posedge WIRE_clk_57) begin
    if (EXPR_EXPR_WIRE_c_2_EQ2_53_WE_54) begin
        REG_g_E8_v_12[7:0] <= WIRE_x_3[7:0];
    end
end

always @(posedge WIRE_clk_57) begin
    SR_ST_start_ST_60 <= VAL_start_ST_UNSET_62;
    if (WIRE_mrst_58) begin
        SR_ST_start_ST_60 <= VAL_start_ST_SET_61;
    end
end

always @(*) begin
    WIRE_clk_57 <= clk;
end

always @(*) begin
    WIRE_mrst_58 <= mrst;
end

always @(*) begin
    WIRE_r_1[1:0] <= VAL_WIRE_r_1_DEFAULT_ZERO_78[1:0];
end

always @(*) begin
    WIRE_c_2[1:0] <= VAL_WIRE_c_2_DEFAULT_ZERO_80[1:0];
end

always @(*) begin
    WIRE_x_3[7:0] <= VAL_WIRE_x_3_DEFAULT_ZERO_82[7:0];
end

assign EXPR_WIRE_r_1_EQ0_15 = WIRE_r_1 == VAL_WIRE_r_1_EQ0_C_14;

assign EXPR_WIRE_c_2_EQ0_17 = WIRE_c_2 == VAL_WIRE_c_2_EQ0_C_16;

assign EXPR_EXPR_WIRE_c_2_EQ0_17_WE_18 = EXPR_WIRE_r_1_EQ0_15 & EXPR_WIRE_c_2_EQ0_17;

assign EXPR_WIRE_c_2_EQ1_21 = WIRE_c_2 == VAL_WIRE_c_2_EQ1_C_20;

assign EXPR_EXPR_WIRE_c_2_EQ1_21_WE_22 = EXPR_WIRE_r_1_EQ0_15 & EXPR_WIRE_c_2_EQ1_21;

assign EXPR_WIRE_c_2_EQ2_25 = WIRE_c_2 == VAL_WIRE_c_2_EQ2_C_24;

assign EXPR_EXPR_WIRE_c_2_EQ2_25_WE_26 = EXPR_WIRE_r_1_EQ0_15 & EXPR_WIRE_c_2_EQ2_25;

assign EXPR_WIRE_r_1_EQ1_29 = WIRE_r_1 == VAL_WIRE_r_1_EQ1_C_28;

assign EXPR_WIRE_c_2_EQ0_31 = WIRE_c_2 == VAL_WIRE_c_2_EQ0_C_30;

assign EXPR_EXPR_WIRE_c_2_EQ0_31_WE_32 = EXPR_WIRE_r_1_EQ1_29 & EXPR_WIRE_c_2_EQ0_31;

assign EXPR_WIRE_c_2_EQ1_35 = WIRE_c_2 == VAL_WIRE_c_2_EQ1_C_34;

assign EXPR_EXPR_WIRE_c_2_EQ1_35_WE_36 = EXPR_WIRE_r_1_EQ1_29 & EXPR_WIRE_c_2_EQ1_35;

assign EXPR_WIRE_c_2_EQ2_39 = WIRE_c_2 == VAL_WIRE_c_2_EQ2_C_38;

assign EXPR_EXPR_WIRE_c_2_EQ2_39_WE_40 = EXPR_WIRE_r_1_EQ1_29 & EXPR_WIRE_c_2_EQ2_39;

assign EXPR_WIRE_r_1_EQ2_43 = WIRE_r_1 == VAL_WIRE_r_1_EQ2_C_42;

assign EXPR_WIRE_c_2_EQ0_45 = WIRE_c_2 == VAL_WIRE_c_2_EQ0_C_44;

assign EXPR_EXPR_WIRE_c_2_EQ0_45_WE_46 = EXPR_WIRE_r_1_EQ2_43 & EXPR_WIRE_c_2_EQ0_45;

assign EXPR_WIRE_c_2_EQ1_49 = WIRE_c_2 == VAL_WIRE_c_2_EQ1_C_48;

assign EXPR_EXPR_WIRE_c_2_EQ1_49_WE_50 = EXPR_WIRE_r_1_EQ2_43 & EXPR_WIRE_c_2_EQ1_49;

assign EXPR_WIRE_c_2_EQ2_53 = WIRE_c_2 == VAL_WIRE_c_2_EQ2_C_52;

assign EXPR_EXPR_WIRE_c_2_EQ2_53_WE_54 = EXPR_WIRE_r_1_EQ2_43 & EXPR_WIRE_c_2_EQ2_53;

assign EXPR_startExpr_64 = SR_ST_start_ST_60 == VAL_upState_63;

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [11:0] total,
    output reg  [7:0] words,
    output reg  [7:0] mixed,
    input wire clk,
    input wire mrst,
    input wire [7:0] din,
    input wire valid,
    output reg  [3:0] ones,
    output reg  any,
    output reg  [7:0] rotl,
    output reg  [7:0] swap
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [11:0]  REG_total_CNT_41;
reg  [7:0]  REG_words_CNT_44;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_62;
reg   SR_ST_par_state_54_ST_77;
    // ---- WIRE declarations ----
reg  [7:0]  WIRE_mixed_35;
reg  [11:0]  WIRE_total_ST0_47;
reg   WIRE_clk_59;
reg   WIRE_mrst_60;
reg  [7:0]  WIRE_din_1;
reg   WIRE_valid_2;
    // ---- VAL declarations ----
wire [7:0]  VAL_rotl_c_25 = 8'h3;
wire [7:0]  VAL_rotl_c_26 = 8'h5;
wire [7:0]  VAL_swap_c_30 = 8'h4;
wire [7:0]  VAL_swap_c_31 = 8'h4;
wire  VAL_start_ST_SET_63 = 1'b1;
wire  VAL_start_ST_UNSET_64 = 1'b0;
wire  VAL_upState_65 = 1'b1;
wire  VAL_par_state_54_ST_SET_78 = 1'b1;
wire  VAL_par_state_54_ST_UNSET_79 = 1'b0;
wire [7:0]  VAL_WIRE_mixed_35_DEFAULT_ZERO_101 = 8'h0;
wire [11:0]  VAL_WIRE_total_ST0_47_DEFAULT_ZERO_103 = 12'h0;
wire [7:0]  VAL_WIRE_din_1_DEFAULT_ZERO_105 = 8'h0;
wire  VAL_WIRE_valid_2_DEFAULT_ZERO_107 = 1'b0;
wire [11:0]  VAL_total_reset_42 = 12'h0;
wire [7:0]  VAL_words_reset_45 = 8'h0;
wire  VAL_count_always_52 = 1'b1;
    // ---- EXPR declarations ----
wire [3:0]  EXPR_ones_ext_3;
wire [3:0]  EXPR_ones_ext_4;
wire [3:0]  EXPR_ones_ext_5;
wire [3:0]  EXPR_ones_ext_6;
wire [3:0]  EXPR_ones_ext_7;
wire [3:0]  EXPR_ones_ext_8;
wire [3:0]  EXPR_ones_ext_9;
wire [3:0]  EXPR_ones_ext_10;
wire [3:0]  EXPR_ones_t_11;
wire [3:0]  EXPR_ones_t_12;
wire [3:0]  EXPR_ones_t_13;
wire [3:0]  EXPR_ones_t_14;
wire [3:0]  EXPR_ones_t_15;
wire [3:0]  EXPR_ones_t_16;
wire [3:0]  EXPR_ones_t_17;
wire  EXPR_any_t_18;
wire  EXPR_any_t_19;
wire  EXPR_any_t_20;
wire  EXPR_any_t_21;
wire  EXPR_any_t_22;
wire  EXPR_any_t_23;
wire  EXPR_any_t_24;
wire [7:0]  EXPR_rotl_shl_27;
wire [7:0]  EXPR_rotl_shr_28;
wire [7:0]  EXPR_rotl_29;
wire [7:0]  EXPR_swap_shl_32;
wire [7:0]  EXPR_swap_shr_33;
wire [7:0]  EXPR_swap_34;
wire  EXPR_mixed_zif_CONDSLICE_36;
wire [11:0]  EXPR_total_ADD0_46;
wire [7:0]  EXPR_words_ADD0_51;
wire  EXPR_startExpr_66;
wire  EXPR_pseudo_init_expr_84;
wire  EXPR_cwhile_not_cond_53_86;
wire  EXPR_pseudo_init_expr_87;
wire  EXPR_node_logic_expr_89;
wire  EXPR_cond_dis_expr_92;
wire  EXPR_node_logic_expr_96;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_59) begin
    if (SR_ST_par_state_54_ST_77) begin
        REG_total_CNT_41[11:0] <= WIRE_total_ST0_47[11:0];
    end
    if (WIRE_mrst_60) begin
        REG_total_CNT_41[11:0] <= VAL_total_reset_42[11:0];
    end
end

always @(posedge WIRE_clk_59) begin
    if (SR_ST_par_state_54_ST_77) begin
        REG_words_CNT_44[7:0] <= EXPR_words_ADD0_51[7:0];
    end
    if (WIRE_mrst_60) begin
        REG_words_CNT_44[7:0] <= VAL_words_reset_45[7:0];
    end
end

always @(posedge WIRE_clk_59) begin
    SR_ST_start_ST_62 <= VAL_start_ST_UNSET_64;
    if (WIRE_mrst_60) begin
        SR_ST_start_ST_62 <= VAL_start_ST_SET_63;
    end
end

always @(posedge WIRE_clk_59) begin
    SR_ST_par_state_54_ST_77 <= VAL_par_state_54_ST_UNSET_79;
    if (EXPR_cond_dis_expr_92) begin
        SR_ST_par_state_54_ST_77 <= VAL_par_state_54_ST_SET_78;
    end
    if (WIRE_mrst_60) begin
        SR_ST_par_state_54_ST_77 <= VAL_par_state_54_ST_UNSET_79;
    end
end

always @(*) begin
    WIRE_mixed_35[7:0] <= VAL_WIRE_mixed_35_DEFAULT_ZERO_101[7:0];
    if (EXPR_mixed_zif_CONDSLICE_36) begin
        WIRE_mixed_35[7:0] <= EXPR_rotl_29[7:0];
    end else begin
        WIRE_mixed_35[7:0] <= EXPR_swap_34[7:0];
    end
end

always @(*) begin
    WIRE_total_ST0_47[11:0] <= VAL_WIRE_total_ST0_47_DEFAULT_ZERO_103[11:0];
    if (WIRE_valid_2) begin
        WIRE_total_ST0_47[11:0] <= EXPR_total_ADD0_46[11:0];
    end else begin
        WIRE_total_ST0_47[11:0] <= REG_total_CNT_41[11:0];
    end
end

always @(*) begin
    WIRE_clk_59 <= clk;
end

always @(*) begin
    WIRE_mrst_60 <= mrst;
end

always @(*) begin
    WIRE_din_1[7:0] <= VAL_WIRE_din_1_DEFAULT_ZERO_105[7:0];
    WIRE_din_1[7:0] <= din[7:0];
end

always @(*) begin
    WIRE_valid_2 <= VAL_WIRE_valid_2_DEFAULT_ZERO_107;
    WIRE_valid_2 <= valid;
end

assign EXPR_ones_ext_3 = {{3{1'b0}}, WIRE_din_1[0:0]};

assign EXPR_ones_ext_4 = {{3{1'b0}}, WIRE_din_1[1:1]};

assign EXPR_ones_ext_5 = {{3{1'b0}}, WIRE_din_1[2:2]};

assign EXPR_ones_ext_6 = {{3{1'b0}}, WIRE_din_1[3:3]};

assign EXPR_ones_ext_7 = {{3{1'b0}}, WIRE_din_1[4:4]};

assign EXPR_ones_ext_8 = {{3{1'b0}}, WIRE_din_1[5:5]};

assign EXPR_ones_ext_9 = {{3{1'b0}}, WIRE_din_1[6:6]};

assign EXPR_ones_ext_10 = {{3{1'b0}}, WIRE_din_1[7:7]};

assign EXPR_ones_t_11 = EXPR_ones_ext_3[3:0] + EXPR_ones_ext_4[3:0];

assign EXPR_ones_t_12 = EXPR_ones_ext_5[3:0] + EXPR_ones_ext_6[3:0];

assign EXPR_ones_t_13 = EXPR_ones_ext_7[3:0] + EXPR_ones_ext_8[3:0];

assign EXPR_ones_t_14 = EXPR_ones_ext_9[3:0] + EXPR_ones_ext_10[3:0];

assign EXPR_ones_t_15 = EXPR_ones_t_11[3:0] + EXPR_ones_t_12[3:0];

assign EXPR_ones_t_16 = EXPR_ones_t_13[3:0] + EXPR_ones_t_14[3:0];

assign EXPR_ones_t_17 = EXPR_ones_t_15[3:0] + EXPR_ones_t_16[3:0];

assign EXPR_any_t_18 = WIRE_din_1[0:0] || WIRE_din_1[1:1];

assign EXPR_any_t_19 = WIRE_din_1[2:2] || WIRE_din_1[3:3];

assign EXPR_any_t_20 = WIRE_din_1[4:4] || WIRE_din_1[5:5];

assign EXPR_any_t_21 = WIRE_din_1[6:6] || WIRE_din_1[7:7];

assign EXPR_any_t_22 = EXPR_any_t_18 || EXPR_any_t_19;

assign EXPR_any_t_23 = EXPR_any_t_20 || EXPR_any_t_21;

assign EXPR_any_t_24 = EXPR_any_t_22 || EXPR_any_t_23;

assign EXPR_rotl_shl_27 = WIRE_din_1[7:0] << VAL_rotl_c_25;

assign EXPR_rotl_shr_28 = WIRE_din_1[7:0] >> VAL_rotl_c_26;

assign EXPR_rotl_29 = EXPR_rotl_shl_27 | EXPR_rotl_shr_28;

assign EXPR_swap_shl_32 = WIRE_din_1[7:0] << VAL_swap_c_30;

assign EXPR_swap_shr_33 = WIRE_din_1[7:0] >> VAL_swap_c_31;

assign EXPR_swap_34 = EXPR_swap_shl_32 | EXPR_swap_shr_33;

assign EXPR_mixed_zif_CONDSLICE_36 = EXPR_ones_t_17[0:0];

assign EXPR_total_ADD0_46 = REG_total_CNT_41 + EXPR_ones_t_17;

assign EXPR_words_ADD0_51 = REG_words_CNT_44 + WIRE_valid_2;

assign EXPR_startExpr_66 = SR_ST_start_ST_62 == VAL_upState_65;

assign EXPR_pseudo_init_expr_84 = EXPR_node_logic_expr_96;

assign EXPR_cwhile_not_cond_53_86 = ~VAL_count_always_52;

assign EXPR_pseudo_init_expr_87 = EXPR_node_logic_expr_89;

assign EXPR_node_logic_expr_89 = EXPR_pseudo_init_expr_84 & EXPR_cwhile_not_cond_53_86;

assign EXPR_cond_dis_expr_92 = VAL_count_always_52 & EXPR_pseudo_init_expr_84;

assign EXPR_node_logic_expr_96 = SR_ST_par_state_54_ST_77 | EXPR_startExpr_66;

always @(*) begin
    total[11:0] <= REG_total_CNT_41[11:0];
end

always @(*) begin
    words[7:0] <= REG_words_CNT_44[7:0];
end

always @(*) begin
    mixed[7:0] <= WIRE_mixed_35[7:0];
end

always @(*) begin
    ones[3:0] <= EXPR_ones_t_17[3:0];
end

always @(*) begin
    any <= EXPR_any_t_24;
end

always @(*) begin
    rotl[7:0] <= EXPR_rotl_29[7:0];
end

always @(*) begin
    swap[7:0] <= EXPR_swap_34[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [11:0] acc,
    output reg  [3:0] cnt,
    output reg  [11:0] acc_now,
    input wire clk,
    input wire mrst,
    input wire [7:0] x,
    input wire [7:0] y,
    input wire e,
    input wire valid
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [11:0]  REG_acc_CNT_6;
reg  [3:0]  REG_cnt_CNT_8;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_37;
reg   SR_ST_par_state_29_ST_52;
reg   SR_ST_seq_state_13_0_ST_60;
    // ---- WIRE declarations ----
reg  [11:0]  WIRE_acc_ST1_16;
reg  [11:0]  WIRE_acc_ST2_24;
reg   WIRE_clk_34;
reg   WIRE_mrst_35;
reg  [7:0]  WIRE_x_1;
reg  [7:0]  WIRE_y_2;
reg   WIRE_e_3;
reg   WIRE_valid_4;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_38 = 1'b1;
wire  VAL_start_ST_UNSET_39 = 1'b0;
wire  VAL_upState_40 = 1'b1;
wire  VAL_par_state_29_ST_SET_53 = 1'b1;
wire  VAL_par_state_29_ST_UNSET_54 = 1'b0;
wire  VAL_seq_state_13_0_ST_SET_61 = 1'b1;
wire  VAL_seq_state_13_0_ST_UNSET_62 = 1'b0;
wire [11:0]  VAL_WIRE_acc_ST1_16_DEFAULT_ZERO_88 = 12'h0;
wire [11:0]  VAL_WIRE_acc_ST2_24_DEFAULT_ZERO_90 = 12'h0;
wire [7:0]  VAL_WIRE_x_1_DEFAULT_ZERO_92 = 8'h0;
wire [7:0]  VAL_WIRE_y_2_DEFAULT_ZERO_94 = 8'h0;
wire  VAL_WIRE_e_3_DEFAULT_ZERO_96 = 1'b0;
wire  VAL_WIRE_valid_4_DEFAULT_ZERO_98 = 1'b0;
wire [11:0]  VAL_acc_reset_9 = 12'h0;
wire [3:0]  VAL_cnt_reset_10 = 4'h0;
wire  VAL_count_always_11 = 1'b1;
    // ---- EXPR declarations ----
wire [11:0]  EXPR_acc_ADD0_14;
wire [11:0]  EXPR_acc_ADD1_15;
wire [3:0]  EXPR_acc_addend_CONDSLICE_22;
wire [11:0]  EXPR_acc_ADD2_23;
wire [3:0]  EXPR_cnt_ADD0_28;
wire  EXPR_startExpr_41;
wire  EXPR_pseudo_init_expr_71;
wire  EXPR_cwhile_not_cond_12_73;
wire  EXPR_pseudo_init_expr_74;
wire  EXPR_node_logic_expr_76;
wire  EXPR_cond_dis_expr_79;
wire  EXPR_node_logic_expr_83;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_34) begin
    if (SR_ST_par_state_29_ST_52) begin
        REG_acc_CNT_6[11:0] <= WIRE_acc_ST2_24[11:0];
    end
    if (SR_ST_seq_state_13_0_ST_60) begin
        REG_acc_CNT_6[11:0] <= WIRE_acc_ST1_16[11:0];
    end
    if (WIRE_mrst_35) begin
        REG_acc_CNT_6[11:0] <= VAL_acc_reset_9[11:0];
    end
end

always @(posedge WIRE_clk_34) begin
    if (SR_ST_par_state_29_ST_52) begin
        REG_cnt_CNT_8[3:0] <= EXPR_cnt_ADD0_28[3:0];
    end
    if (WIRE_mrst_35) begin
        REG_cnt_CNT_8[3:0] <= VAL_cnt_reset_10[3:0];
    end
end

always @(posedge WIRE_clk_34) begin
    SR_ST_start_ST_37 <= VAL_start_ST_UNSET_39;
    if (WIRE_mrst_35) begin
        SR_ST_start_ST_37 <= VAL_start_ST_SET_38;
    end
end

always @(posedge WIRE_clk_34) begin
    SR_ST_par_state_29_ST_52 <= VAL_par_state_29_ST_UNSET_54;
    if (SR_ST_seq_state_13_0_ST_60) begin
        SR_ST_par_state_29_ST_52 <= VAL_par_state_29_ST_SET_53;
    end
    if (WIRE_mrst_35) begin
        SR_ST_par_state_29_ST_52 <= VAL_par_state_29_ST_UNSET_54;
    end
end

always @(posedge WIRE_clk_34) begin
    SR_ST_seq_state_13_0_ST_60 <= VAL_seq_state_13_0_ST_UNSET_62;
    if (EXPR_cond_dis_expr_79) begin
        SR_ST_seq_state_13_0_ST_60 <= VAL_seq_state_13_0_ST_SET_61;
    end
    if (WIRE_mrst_35) begin
        SR_ST_seq_state_13_0_ST_60 <= VAL_seq_state_13_0_ST_UNSET_62;
    end
end

always @(*) begin
    WIRE_acc_ST1_16[11:0] <= VAL_WIRE_acc_ST1_16_DEFAULT_ZERO_88[11:0];
    if (WIRE_e_3) begin
        WIRE_acc_ST1_16[11:0] <= EXPR_acc_ADD1_15[11:0];
    end else begin
        WIRE_acc_ST1_16[11:0] <= EXPR_acc_ADD0_14[11:0];
    end
end

always @(*) begin
    WIRE_acc_ST2_24[11:0] <= VAL_WIRE_acc_ST2_24_DEFAULT_ZERO_90[11:0];
    if (WIRE_valid_4) begin
        WIRE_acc_ST2_24[11:0] <= EXPR_acc_ADD2_23[11:0];
    end else begin
        WIRE_acc_ST2_24[11:0] <= REG_acc_CNT_6[11:0];
    end
end

always @(*) begin
    WIRE_clk_34 <= clk;
end

always @(*) begin
    WIRE_mrst_35 <= mrst;
end

always @(*) begin
    WIRE_x_1[7:0] <= VAL_WIRE_x_1_DEFAULT_ZERO_92[7:0];
    WIRE_x_1[7:0] <= x[7:0];
end

always @(*) begin
    WIRE_y_2[7:0] <= VAL_WIRE_y_2_DEFAULT_ZERO_94[7:0];
    WIRE_y_2[7:0] <= y[7:0];
end

always @(*) begin
    WIRE_e_3 <= VAL_WIRE_e_3_DEFAULT_ZERO_96;
    WIRE_e_3 <= e;
end

always @(*) begin
    WIRE_valid_4 <= VAL_WIRE_valid_4_DEFAULT_ZERO_98;
    WIRE_valid_4 <= valid;
end

assign EXPR_acc_ADD0_14 = REG_acc_CNT_6 + WIRE_x_1;

assign EXPR_acc_ADD1_15 = EXPR_acc_ADD0_14 + WIRE_y_2;

assign EXPR_acc_addend_CONDSLICE_22 = WIRE_x_1[3:0];

assign EXPR_acc_ADD2_23 = REG_acc_CNT_6 + EXPR_acc_addend_CONDSLICE_22;

assign EXPR_cnt_ADD0_28 = REG_cnt_CNT_8 + WIRE_valid_4;

assign EXPR_startExpr_41 = SR_ST_start_ST_37 == VAL_upState_40;

assign EXPR_pseudo_init_expr_71 = EXPR_node_logic_expr_83;

assign EXPR_cwhile_not_cond_12_73 = ~VAL_count_always_11;

assign EXPR_pseudo_init_expr_74 = EXPR_node_logic_expr_76;

assign EXPR_node_logic_expr_76 = EXPR_pseudo_init_expr_71 & EXPR_cwhile_not_cond_12_73;

assign EXPR_cond_dis_expr_79 = VAL_count_always_11 & EXPR_pseudo_init_expr_71;

assign EXPR_node_logic_expr_83 = SR_ST_par_state_29_ST_52 | EXPR_startExpr_41;

always @(*) begin
    acc[11:0] <= REG_acc_CNT_6[11:0];
end

always @(*) begin
    cnt[3:0] <= REG_cnt_CNT_8[3:0];
end

always @(*) begin
    acc_now[11:0] <= WIRE_acc_ST1_16[11:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


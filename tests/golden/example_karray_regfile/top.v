////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [7:0] rdata,
    output reg  [7:0] top,
    input wire clk,
    input wire mrst,
    input wire we,
    input wire [1:0] waddr,
    input wire [7:0] wdata,
    input wire [1:0] raddr
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_rf_E0_data_5;
reg  [7:0]  REG_rf_E1_data_6;
reg  [7:0]  REG_rf_E2_data_7;
reg  [7:0]  REG_rf_E3_data_8;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_62;
reg   SR_ST_seq_state_44_0_ST_90;
    // ---- WIRE declarations ----
reg  [7:0]  WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_13;
reg  [7:0]  WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_17;
reg  [7:0]  WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_23;
reg  [7:0]  WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_28;
reg  [7:0]  WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_33;
reg  [7:0]  WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_38;
reg   WIRE_clk_59;
reg   WIRE_mrst_60;
reg   WIRE_we_1;
reg  [1:0]  WIRE_waddr_2;
reg  [7:0]  WIRE_wdata_3;
reg  [1:0]  WIRE_raddr_4;
    // ---- VAL declarations ----
wire [1:0]  VAL_WIRE_waddr_2_EQ0_C_46 = 2'h0;
wire [1:0]  VAL_WIRE_waddr_2_EQ1_C_49 = 2'h1;
wire [1:0]  VAL_WIRE_waddr_2_EQ2_C_52 = 2'h2;
wire [1:0]  VAL_WIRE_waddr_2_EQ3_C_55 = 2'h3;
wire  VAL_start_ST_SET_63 = 1'b1;
wire  VAL_start_ST_UNSET_64 = 1'b0;
wire  VAL_upState_65 = 1'b1;
wire  VAL_seq_state_44_0_ST_SET_91 = 1'b1;
wire  VAL_seq_state_44_0_ST_UNSET_92 = 1'b0;
wire [7:0]  VAL_WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_13_DEFAULT_ZERO_120 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_17_DEFAULT_ZERO_122 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_23_DEFAULT_ZERO_124 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_28_DEFAULT_ZERO_126 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_33_DEFAULT_ZERO_128 = 8'h0;
wire [7:0]  VAL_WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_38_DEFAULT_ZERO_130 = 8'h0;
wire  VAL_WIRE_we_1_DEFAULT_ZERO_132 = 1'b0;
wire [1:0]  VAL_WIRE_waddr_2_DEFAULT_ZERO_134 = 2'h0;
wire [7:0]  VAL_WIRE_wdata_3_DEFAULT_ZERO_136 = 8'h0;
wire [1:0]  VAL_WIRE_raddr_4_DEFAULT_ZERO_138 = 2'h0;
wire [7:0]  VAL_kconst_c_10 = 8'h0;
wire  VAL_serve_always_42 = 1'b1;
    // ---- EXPR declarations ----
wire  EXPR_WIRE_raddr_4_B0_11;
wire  EXPR_WIRE_raddr_4_B0_N_12;
wire  EXPR_WIRE_raddr_4_B1_21;
wire  EXPR_WIRE_raddr_4_B1_N_22;
wire  EXPR_WIRE_waddr_2_EQ0_47;
wire  EXPR_WIRE_waddr_2_EQ1_50;
wire  EXPR_WIRE_waddr_2_EQ2_53;
wire  EXPR_WIRE_waddr_2_EQ3_56;
wire  EXPR_startExpr_66;
wire  EXPR_zcif_not_cond_45_81;
wire  EXPR_pseudo_init_expr_99;
wire  EXPR_cwhile_not_cond_43_101;
wire  EXPR_pseudo_init_expr_102;
wire  EXPR_node_logic_expr_104;
wire  EXPR_cond_dis_expr_107;
wire  EXPR_node_logic_expr_111;
wire  EXPR_keep_left0_27;
wire  EXPR_keep_left0_32;
wire  EXPR_keep_left1_37;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_59) begin
    if (SR_ST_seq_state_44_0_ST_90) begin
        if (WIRE_we_1) begin
            if (EXPR_WIRE_waddr_2_EQ0_47) begin
                REG_rf_E0_data_5[7:0] <= WIRE_wdata_3[7:0];
            end
        end
    end
    if (WIRE_mrst_60) begin
        REG_rf_E0_data_5[7:0] <= VAL_kconst_c_10[7:0];
    end
end

always @(posedge WIRE_clk_59) begin
    if (SR_ST_seq_state_44_0_ST_90) begin
        if (WIRE_we_1) begin
            if (EXPR_WIRE_waddr_2_EQ1_50) begin
                REG_rf_E1_data_6[7:0] <= WIRE_wdata_3[7:0];
            end
        end
    end
    if (WIRE_mrst_60) begin
        REG_rf_E1_data_6[7:0] <= VAL_kconst_c_10[7:0];
    end
end

always @(posedge WIRE_clk_59) begin
    if (SR_ST_seq_state_44_0_ST_90) begin
        if (WIRE_we_1) begin
            if (EXPR_WIRE_waddr_2_EQ2_53) begin
                REG_rf_E2_data_7[7:0] <= WIRE_wdata_3[7:0];
            end
        end
    end
    if (WIRE_mrst_60) begin
        REG_rf_E2_data_7[7:0] <= VAL_kconst_c_10[7:0];
    end
end

always @(posedge WIRE_clk_59) begin
    if (SR_ST_seq_state_44_0_ST_90) begin
        if (WIRE_we_1) begin
            if (EXPR_WIRE_waddr_2_EQ3_56) begin
                REG_rf_E3_data_8[7:0] <= WIRE_wdata_3[7:0];
            end
        end
    end
    if (WIRE_mrst_60) begin
        REG_rf_E3_data_8[7:0] <= VAL_kconst_c_10[7:0];
    end
end

always @(posedge WIRE_clk_59) begin
    SR_ST_start_ST_62 <= VAL_start_ST_UNSET_64;
    if (WIRE_mrst_60) begin
        SR_ST_start_ST_62 <= VAL_start_ST_SET_63;
    end
end

always @(posedge WIRE_clk_59) begin
    SR_ST_seq_state_44_0_ST_90 <= VAL_seq_state_44_0_ST_UNSET_92;
    if (EXPR_cond_dis_expr_107) begin
        SR_ST_seq_state_44_0_ST_90 <= VAL_seq_state_44_0_ST_SET_91;
    end
    if (WIRE_mrst_60) begin
        SR_ST_seq_state_44_0_ST_90 <= VAL_seq_state_44_0_ST_UNSET_92;
    end
end

always @(*) begin
    WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_13[7:0] <= VAL_WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_13_DEFAULT_ZERO_120[7:0];
    if (EXPR_WIRE_raddr_4_B0_N_12) begin
        WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_13[7:0] <= REG_rf_E0_data_5[7:0];
    end else begin
        WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_13[7:0] <= REG_rf_E1_data_6[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_17[7:0] <= VAL_WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_17_DEFAULT_ZERO_122[7:0];
    if (EXPR_WIRE_raddr_4_B0_N_12) begin
        WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_17[7:0] <= REG_rf_E2_data_7[7:0];
    end else begin
        WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_17[7:0] <= REG_rf_E3_data_8[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_23[7:0] <= VAL_WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_23_DEFAULT_ZERO_124[7:0];
    if (EXPR_WIRE_raddr_4_B1_N_22) begin
        WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_23[7:0] <= WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_13[7:0];
    end else begin
        WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_23[7:0] <= WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_17[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_28[7:0] <= VAL_WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_28_DEFAULT_ZERO_126[7:0];
    if (EXPR_keep_left0_27) begin
        WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_28[7:0] <= REG_rf_E0_data_5[7:0];
    end else begin
        WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_28[7:0] <= REG_rf_E1_data_6[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_33[7:0] <= VAL_WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_33_DEFAULT_ZERO_128[7:0];
    if (EXPR_keep_left0_32) begin
        WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_33[7:0] <= REG_rf_E2_data_7[7:0];
    end else begin
        WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_33[7:0] <= REG_rf_E3_data_8[7:0];
    end
end

always @(*) begin
    WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_38[7:0] <= VAL_WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_38_DEFAULT_ZERO_130[7:0];
    if (EXPR_keep_left1_37) begin
        WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_38[7:0] <= WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_28[7:0];
    end else begin
        WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_38[7:0] <= WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_33[7:0];
    end
end

always @(*) begin
    WIRE_clk_59 <= clk;
end

always @(*) begin
    WIRE_mrst_60 <= mrst;
end

always @(*) begin
    WIRE_we_1 <= VAL_WIRE_we_1_DEFAULT_ZERO_132;
    WIRE_we_1 <= we;
end

always @(*) begin
    WIRE_waddr_2[1:0] <= VAL_WIRE_waddr_2_DEFAULT_ZERO_134[1:0];
    WIRE_waddr_2[1:0] <= waddr[1:0];
end

always @(*) begin
    WIRE_wdata_3[7:0] <= VAL_WIRE_wdata_3_DEFAULT_ZERO_136[7:0];
    WIRE_wdata_3[7:0] <= wdata[7:0];
end

always @(*) begin
    WIRE_raddr_4[1:0] <= VAL_WIRE_raddr_4_DEFAULT_ZERO_138[1:0];
    WIRE_raddr_4[1:0] <= raddr[1:0];
end

assign EXPR_WIRE_raddr_4_B0_11 = WIRE_raddr_4[0:0];

assign EXPR_WIRE_raddr_4_B0_N_12 = ~EXPR_WIRE_raddr_4_B0_11;

assign EXPR_WIRE_raddr_4_B1_21 = WIRE_raddr_4[1:1];

assign EXPR_WIRE_raddr_4_B1_N_22 = ~EXPR_WIRE_raddr_4_B1_21;

assign EXPR_WIRE_waddr_2_EQ0_47 = WIRE_waddr_2 == VAL_WIRE_waddr_2_EQ0_C_46;

assign EXPR_WIRE_waddr_2_EQ1_50 = WIRE_waddr_2 == VAL_WIRE_waddr_2_EQ1_C_49;

assign EXPR_WIRE_waddr_2_EQ2_53 = WIRE_waddr_2 == VAL_WIRE_waddr_2_EQ2_C_52;

assign EXPR_WIRE_waddr_2_EQ3_56 = WIRE_waddr_2 == VAL_WIRE_waddr_2_EQ3_C_55;

assign EXPR_startExpr_66 = SR_ST_start_ST_62 == VAL_upState_65;

assign EXPR_zcif_not_cond_45_81 = ~WIRE_we_1;

assign EXPR_pseudo_init_expr_99 = EXPR_node_logic_expr_111;

assign EXPR_cwhile_not_cond_43_101 = ~VAL_serve_always_42;

assign EXPR_pseudo_init_expr_102 = EXPR_node_logic_expr_104;

assign EXPR_node_logic_expr_104 = EXPR_pseudo_init_expr_99 & EXPR_cwhile_not_cond_43_101;

assign EXPR_cond_dis_expr_107 = VAL_serve_always_42 & EXPR_pseudo_init_expr_99;

assign EXPR_node_logic_expr_111 = SR_ST_seq_state_44_0_ST_90 | EXPR_startExpr_66;

assign EXPR_keep_left0_27 = REG_rf_E0_data_5 >= REG_rf_E1_data_6;

assign EXPR_keep_left0_32 = REG_rf_E2_data_7 >= REG_rf_E3_data_8;

assign EXPR_keep_left1_37 = WIRE_KARRAY_rf_9_D0L0N0F0_DMUX_28 >= WIRE_KARRAY_rf_9_D0L0N1F0_DMUX_33;

always @(*) begin
    rdata[7:0] <= WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_23[7:0];
end

always @(*) begin
    top[7:0] <= WIRE_KARRAY_rf_9_D0L1N0F0_DMUX_38[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


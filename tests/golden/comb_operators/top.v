////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [69:0] big,
    output reg  [7:0] r,
    output reg  [7:0] mux,
    input wire clk,
    input wire mrst,
    input wire [7:0] p,
    input wire [7:0] q,
    output reg  [7:0] fallback,
    output reg  [7:0] rd,
    output reg  [5:0] ones,
    output reg  any,
    output reg  [7:0] rot_l,
    output reg  [7:0] rot_r_low,
    output reg  [7:0] op_BitwiseAnd,
    output reg  [7:0] op_BitwiseOr,
    output reg  [7:0] op_BitwiseXor,
    output reg  [7:0] op_BitwiseInvr,
    output reg  [7:0] op_BitwiseShl,
    output reg  [7:0] op_BitwiseShr,
    output reg  op_LogicalAnd,
    output reg  op_LogicalOr,
    output reg  op_LogicalNot,
    output reg  op_RelationEq,
    output reg  op_RelationNeq,
    output reg  op_RelationLe,
    output reg  op_RelationLeq,
    output reg  op_RelationGe,
    output reg  op_RelationGeq,
    output reg  op_RelationSlt,
    output reg  op_RelationSgt,
    output reg  [7:0] op_ArithPlus,
    output reg  [7:0] op_ArithMinus,
    output reg  [7:0] op_ArithMul,
    output reg  [7:0] op_ArithDiv,
    output reg  [7:0] op_ArithDivr,
    output reg  [3:0] high_plus_3,
    output reg  [3:0] mixed_slices,
    output reg  not_low,
    output reg  [11:0] wide_p,
    output reg  [2:0] cut_q
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [69:0]  REG_big_65;
reg  [7:0]  REG_r_74;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_91;
reg   SR_ST_par_state_81_ST_106;
reg   SR_ST_seq_state_76_0_ST_114;
reg   SR_ST_seq_state_76_1_ST_118;
reg   SR_ST_seq_state_76_3_ST_122;
    // ---- WIRE declarations ----
reg  [7:0]  WIRE_mux_59;
reg   WIRE_clk_88;
reg   WIRE_mrst_89;
reg  [7:0]  WIRE_p_1;
reg  [7:0]  WIRE_q_2;
reg  [7:0]  WIRE_fallback_67;
    // ---- VAL declarations ----
wire [7:0]  VAL_rot_l_c_48 = 8'h3;
wire [7:0]  VAL_rot_l_c_49 = 8'h5;
wire [7:0]  VAL_rot_r_low_c_53 = 8'h3;
wire [7:0]  VAL_rot_r_low_c_54 = 8'h1;
wire  VAL_start_ST_SET_92 = 1'b1;
wire  VAL_start_ST_UNSET_93 = 1'b0;
wire  VAL_upState_94 = 1'b1;
wire  VAL_par_state_81_ST_SET_107 = 1'b1;
wire  VAL_par_state_81_ST_UNSET_108 = 1'b0;
wire  VAL_seq_state_76_0_ST_SET_115 = 1'b1;
wire  VAL_seq_state_76_0_ST_UNSET_116 = 1'b0;
wire  VAL_seq_state_76_1_ST_SET_119 = 1'b1;
wire  VAL_seq_state_76_1_ST_UNSET_120 = 1'b0;
wire  VAL_seq_state_76_3_ST_SET_123 = 1'b1;
wire  VAL_seq_state_76_3_ST_UNSET_124 = 1'b0;
wire [7:0]  VAL_WIRE_mux_59_DEFAULT_ZERO_152 = 8'h0;
wire [7:0]  VAL_WIRE_p_1_DEFAULT_ZERO_154 = 8'h0;
wire [7:0]  VAL_WIRE_q_2_DEFAULT_ZERO_156 = 8'h0;
wire [7:0]  VAL_high_plus_3_c_25 = 8'h3;
wire [7:0]  VAL_mux_c_58 = 8'h5;
wire [69:0]  VAL_wide_64 = 70'h2a0123456789abcdef;
wire [69:0]  VAL_big_reset_66 = 70'h0;
wire [7:0]  VAL_fallback_default_68 = 8'h5a;
wire [7:0]  VAL_r_reset_75 = 8'h0;
    // ---- MEM_BLOCK_INDEXER declarations ----
wire [7:0]  MEM_BLOCK_INDEXER_rd_71;
    // ---- EXPR declarations ----
wire [5:0]  EXPR_ones_ext_31;
wire [5:0]  EXPR_ones_ext_32;
wire [5:0]  EXPR_ones_ext_33;
wire [5:0]  EXPR_ones_ext_34;
wire [5:0]  EXPR_ones_ext_35;
wire [5:0]  EXPR_ones_ext_36;
wire [5:0]  EXPR_ones_ext_37;
wire [5:0]  EXPR_ones_ext_38;
wire [5:0]  EXPR_ones_t_39;
wire [5:0]  EXPR_ones_t_40;
wire [5:0]  EXPR_ones_t_41;
wire [5:0]  EXPR_ones_t_42;
wire [5:0]  EXPR_ones_t_43;
wire [5:0]  EXPR_ones_t_44;
wire [5:0]  EXPR_ones_t_45;
wire  EXPR_any_t_46;
wire  EXPR_any_t_47;
wire [7:0]  EXPR_rot_l_shl_50;
wire [7:0]  EXPR_rot_l_shr_51;
wire [7:0]  EXPR_rot_l_52;
wire [7:0]  EXPR_rot_r_low_shl_55;
wire [7:0]  EXPR_rot_r_low_shr_56;
wire [7:0]  EXPR_rot_r_low_57;
wire  EXPR_mux_zif_CONDSLICE_60;
wire  EXPR_startExpr_95;
wire [7:0]  EXPR_BitwiseAnd_3;
wire [7:0]  EXPR_BitwiseOr_4;
wire [7:0]  EXPR_BitwiseXor_5;
wire [7:0]  EXPR_BitwiseInvr_6;
wire [7:0]  EXPR_BitwiseShl_7;
wire [7:0]  EXPR_BitwiseShr_8;
wire  EXPR_LogicalAnd_9;
wire  EXPR_LogicalOr_10;
wire  EXPR_LogicalNot_11;
wire  EXPR_RelationEq_12;
wire  EXPR_RelationNeq_13;
wire  EXPR_RelationLe_14;
wire  EXPR_RelationLeq_15;
wire  EXPR_RelationGe_16;
wire  EXPR_RelationGeq_17;
wire  EXPR_RelationSlt_18;
wire  EXPR_RelationSgt_19;
wire [7:0]  EXPR_ArithPlus_20;
wire [7:0]  EXPR_ArithMinus_21;
wire [7:0]  EXPR_ArithMul_22;
wire [7:0]  EXPR_ArithDiv_23;
wire [7:0]  EXPR_ArithDivr_24;
wire [3:0]  EXPR_high_plus_3_26;
wire [3:0]  EXPR_mixed_slices_27;
wire  EXPR_not_low_28;
wire [11:0]  EXPR_wide_p_29;
wire [2:0]  EXPR_cut_q_30;
wire [2:0]  EXPR_raddr_70;
wire [2:0]  EXPR_waddr_72;
    // ---- MEM_BLOCK declarations ----
reg [7:0]  MEM_BLOCK_mem_69 [0:7];

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_88) begin
    if (SR_ST_seq_state_76_0_ST_114) begin
        REG_big_65[69:0] <= VAL_wide_64[69:0];
    end
    if (WIRE_mrst_89) begin
        REG_big_65[69:0] <= VAL_big_reset_66[69:0];
    end
end

always @(posedge WIRE_clk_88) begin
    if (SR_ST_par_state_81_ST_106) begin
        REG_r_74[7:0] <= WIRE_p_1[7:0];
    end
    if (SR_ST_par_state_81_ST_106) begin
        REG_r_74[7:4] <= WIRE_q_2[3:0];
    end
    if (WIRE_mrst_89) begin
        REG_r_74[7:0] <= VAL_r_reset_75[7:0];
    end
end

always @(posedge WIRE_clk_88) begin
    SR_ST_start_ST_91 <= VAL_start_ST_UNSET_93;
    if (WIRE_mrst_89) begin
        SR_ST_start_ST_91 <= VAL_start_ST_SET_92;
    end
end

always @(posedge WIRE_clk_88) begin
    SR_ST_par_state_81_ST_106 <= VAL_par_state_81_ST_UNSET_108;
    if (SR_ST_seq_state_76_1_ST_118) begin
        SR_ST_par_state_81_ST_106 <= VAL_par_state_81_ST_SET_107;
    end
    if (WIRE_mrst_89) begin
        SR_ST_par_state_81_ST_106 <= VAL_par_state_81_ST_UNSET_108;
    end
end

always @(posedge WIRE_clk_88) begin
    SR_ST_seq_state_76_0_ST_114 <= VAL_seq_state_76_0_ST_UNSET_116;
    if (EXPR_startExpr_95) begin
        SR_ST_seq_state_76_0_ST_114 <= VAL_seq_state_76_0_ST_SET_115;
    end
    if (WIRE_mrst_89) begin
        SR_ST_seq_state_76_0_ST_114 <= VAL_seq_state_76_0_ST_UNSET_116;
    end
end

always @(posedge WIRE_clk_88) begin
    SR_ST_seq_state_76_1_ST_118 <= VAL_seq_state_76_1_ST_UNSET_120;
    if (SR_ST_seq_state_76_0_ST_114) begin
        SR_ST_seq_state_76_1_ST_118 <= VAL_seq_state_76_1_ST_SET_119;
    end
    if (WIRE_mrst_89) begin
        SR_ST_seq_state_76_1_ST_118 <= VAL_seq_state_76_1_ST_UNSET_120;
    end
end

always @(posedge WIRE_clk_88) begin
    SR_ST_seq_state_76_3_ST_122 <= VAL_seq_state_76_3_ST_UNSET_124;
    if (SR_ST_par_state_81_ST_106) begin
        SR_ST_seq_state_76_3_ST_122 <= VAL_seq_state_76_3_ST_SET_123;
    end
    if (WIRE_mrst_89) begin
        SR_ST_seq_state_76_3_ST_122 <= VAL_seq_state_76_3_ST_UNSET_124;
    end
end

always @(*) begin
    WIRE_mux_59[7:0] <= VAL_WIRE_mux_59_DEFAULT_ZERO_152[7:0];
    if (EXPR_mux_zif_CONDSLICE_60) begin
        WIRE_mux_59[7:0] <= WIRE_q_2[7:0];
    end else begin
        WIRE_mux_59[7:0] <= VAL_mux_c_58[7:0];
    end
end

always @(*) begin
    WIRE_clk_88 <= clk;
end

always @(*) begin
    WIRE_mrst_89 <= mrst;
end

always @(*) begin
    WIRE_p_1[7:0] <= VAL_WIRE_p_1_DEFAULT_ZERO_154[7:0];
    WIRE_p_1[7:0] <= p[7:0];
end

always @(*) begin
    WIRE_q_2[7:0] <= VAL_WIRE_q_2_DEFAULT_ZERO_156[7:0];
    WIRE_q_2[7:0] <= q[7:0];
end

always @(*) begin
    WIRE_fallback_67[7:0] <= VAL_fallback_default_68[7:0];
    if (SR_ST_seq_state_76_3_ST_122) begin
        WIRE_fallback_67[7:0] <= WIRE_p_1[7:0];
    end
end

assign MEM_BLOCK_INDEXER_rd_71 = MEM_BLOCK_mem_69[EXPR_raddr_70];

always @(posedge WIRE_clk_88) begin
    if (SR_ST_seq_state_76_1_ST_118) begin
        MEM_BLOCK_mem_69[EXPR_waddr_72][7:0] <= WIRE_q_2[7:0];
    end
end

assign EXPR_ones_ext_31 = {{5{1'b0}}, WIRE_p_1[0:0]};

assign EXPR_ones_ext_32 = {{5{1'b0}}, WIRE_p_1[1:1]};

assign EXPR_ones_ext_33 = {{5{1'b0}}, WIRE_p_1[2:2]};

assign EXPR_ones_ext_34 = {{5{1'b0}}, WIRE_p_1[3:3]};

assign EXPR_ones_ext_35 = {{5{1'b0}}, WIRE_p_1[4:4]};

assign EXPR_ones_ext_36 = {{5{1'b0}}, WIRE_p_1[5:5]};

assign EXPR_ones_ext_37 = {{5{1'b0}}, WIRE_p_1[6:6]};

assign EXPR_ones_ext_38 = {{5{1'b0}}, WIRE_p_1[7:7]};

assign EXPR_ones_t_39 = EXPR_ones_ext_31[5:0] + EXPR_ones_ext_32[5:0];

assign EXPR_ones_t_40 = EXPR_ones_ext_33[5:0] + EXPR_ones_ext_34[5:0];

assign EXPR_ones_t_41 = EXPR_ones_ext_35[5:0] + EXPR_ones_ext_36[5:0];

assign EXPR_ones_t_42 = EXPR_ones_ext_37[5:0] + EXPR_ones_ext_38[5:0];

assign EXPR_ones_t_43 = EXPR_ones_t_39[5:0] + EXPR_ones_t_40[5:0];

assign EXPR_ones_t_44 = EXPR_ones_t_41[5:0] + EXPR_ones_t_42[5:0];

assign EXPR_ones_t_45 = EXPR_ones_t_43[5:0] + EXPR_ones_t_44[5:0];

assign EXPR_any_t_46 = WIRE_p_1[0:0] || WIRE_p_1[1:1];

assign EXPR_any_t_47 = EXPR_any_t_46 || WIRE_p_1[2:2];

assign EXPR_rot_l_shl_50 = WIRE_p_1[7:0] << VAL_rot_l_c_48;

assign EXPR_rot_l_shr_51 = WIRE_p_1[7:0] >> VAL_rot_l_c_49;

assign EXPR_rot_l_52 = EXPR_rot_l_shl_50 | EXPR_rot_l_shr_51;

assign EXPR_rot_r_low_shl_55 = WIRE_q_2[7:0] << VAL_rot_r_low_c_53;

assign EXPR_rot_r_low_shr_56 = WIRE_q_2[7:0] >> VAL_rot_r_low_c_54;

assign EXPR_rot_r_low_57 = EXPR_rot_r_low_shl_55 | EXPR_rot_r_low_shr_56;

assign EXPR_mux_zif_CONDSLICE_60 = WIRE_p_1[0:0];

assign EXPR_startExpr_95 = SR_ST_start_ST_91 == VAL_upState_94;

assign EXPR_BitwiseAnd_3 = WIRE_p_1 & WIRE_q_2;

assign EXPR_BitwiseOr_4 = WIRE_p_1 | WIRE_q_2;

assign EXPR_BitwiseXor_5 = WIRE_p_1 ^ WIRE_q_2;

assign EXPR_BitwiseInvr_6 = ~WIRE_p_1;

assign EXPR_BitwiseShl_7 = WIRE_p_1 << WIRE_q_2;

assign EXPR_BitwiseShr_8 = WIRE_p_1 >> WIRE_q_2;

assign EXPR_LogicalAnd_9 = WIRE_p_1 && WIRE_q_2;

assign EXPR_LogicalOr_10 = WIRE_p_1 || WIRE_q_2;

assign EXPR_LogicalNot_11 = !WIRE_p_1;

assign EXPR_RelationEq_12 = WIRE_p_1 == WIRE_q_2;

assign EXPR_RelationNeq_13 = WIRE_p_1 != WIRE_q_2;

assign EXPR_RelationLe_14 = WIRE_p_1 < WIRE_q_2;

assign EXPR_RelationLeq_15 = WIRE_p_1 <= WIRE_q_2;

assign EXPR_RelationGe_16 = WIRE_p_1 > WIRE_q_2;

assign EXPR_RelationGeq_17 = WIRE_p_1 >= WIRE_q_2;

assign EXPR_RelationSlt_18 = $signed(WIRE_p_1) < $signed(WIRE_q_2);

assign EXPR_RelationSgt_19 = $signed(WIRE_p_1) > $signed(WIRE_q_2);

assign EXPR_ArithPlus_20 = WIRE_p_1 + WIRE_q_2;

assign EXPR_ArithMinus_21 = WIRE_p_1 - WIRE_q_2;

assign EXPR_ArithMul_22 = WIRE_p_1 * WIRE_q_2;

assign EXPR_ArithDiv_23 = WIRE_p_1 / WIRE_q_2;

assign EXPR_ArithDivr_24 = WIRE_p_1 % WIRE_q_2;

assign EXPR_high_plus_3_26 = WIRE_p_1[7:4] + VAL_high_plus_3_c_25;

assign EXPR_mixed_slices_27 = WIRE_p_1[3:0] ^ WIRE_q_2[7:4];

assign EXPR_not_low_28 = !WIRE_q_2[0:0];

assign EXPR_wide_p_29 = WIRE_p_1;

assign EXPR_cut_q_30 = WIRE_q_2[5:2];

assign EXPR_raddr_70 = WIRE_q_2;

assign EXPR_waddr_72 = WIRE_p_1;

always @(*) begin
    big[69:0] <= REG_big_65[69:0];
end

always @(*) begin
    r[7:0] <= REG_r_74[7:0];
end

always @(*) begin
    mux[7:0] <= WIRE_mux_59[7:0];
end

always @(*) begin
    fallback[7:0] <= WIRE_fallback_67[7:0];
end

always @(*) begin
    rd[7:0] <= MEM_BLOCK_INDEXER_rd_71[7:0];
end

always @(*) begin
    ones[5:0] <= EXPR_ones_t_45[5:0];
end

always @(*) begin
    any <= EXPR_any_t_47;
end

always @(*) begin
    rot_l[7:0] <= EXPR_rot_l_52[7:0];
end

always @(*) begin
    rot_r_low[7:0] <= EXPR_rot_r_low_57[7:0];
end

always @(*) begin
    op_BitwiseAnd[7:0] <= EXPR_BitwiseAnd_3[7:0];
end

always @(*) begin
    op_BitwiseOr[7:0] <= EXPR_BitwiseOr_4[7:0];
end

always @(*) begin
    op_BitwiseXor[7:0] <= EXPR_BitwiseXor_5[7:0];
end

always @(*) begin
    op_BitwiseInvr[7:0] <= EXPR_BitwiseInvr_6[7:0];
end

always @(*) begin
    op_BitwiseShl[7:0] <= EXPR_BitwiseShl_7[7:0];
end

always @(*) begin
    op_BitwiseShr[7:0] <= EXPR_BitwiseShr_8[7:0];
end

always @(*) begin
    op_LogicalAnd <= EXPR_LogicalAnd_9;
end

always @(*) begin
    op_LogicalOr <= EXPR_LogicalOr_10;
end

always @(*) begin
    op_LogicalNot <= EXPR_LogicalNot_11;
end

always @(*) begin
    op_RelationEq <= EXPR_RelationEq_12;
end

always @(*) begin
    op_RelationNeq <= EXPR_RelationNeq_13;
end

always @(*) begin
    op_RelationLe <= EXPR_RelationLe_14;
end

always @(*) begin
    op_RelationLeq <= EXPR_RelationLeq_15;
end

always @(*) begin
    op_RelationGe <= EXPR_RelationGe_16;
end

always @(*) begin
    op_RelationGeq <= EXPR_RelationGeq_17;
end

always @(*) begin
    op_RelationSlt <= EXPR_RelationSlt_18;
end

always @(*) begin
    op_RelationSgt <= EXPR_RelationSgt_19;
end

always @(*) begin
    op_ArithPlus[7:0] <= EXPR_ArithPlus_20[7:0];
end

always @(*) begin
    op_ArithMinus[7:0] <= EXPR_ArithMinus_21[7:0];
end

always @(*) begin
    op_ArithMul[7:0] <= EXPR_ArithMul_22[7:0];
end

always @(*) begin
    op_ArithDiv[7:0] <= EXPR_ArithDiv_23[7:0];
end

always @(*) begin
    op_ArithDivr[7:0] <= EXPR_ArithDivr_24[7:0];
end

always @(*) begin
    high_plus_3[3:0] <= EXPR_high_plus_3_26[3:0];
end

always @(*) begin
    mixed_slices[3:0] <= EXPR_mixed_slices_27[3:0];
end

always @(*) begin
    not_low <= EXPR_not_low_28;
end

always @(*) begin
    wide_p[11:0] <= EXPR_wide_p_29[11:0];
end

always @(*) begin
    cut_q[2:0] <= EXPR_cut_q_30[2:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


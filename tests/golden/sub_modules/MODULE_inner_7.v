////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_inner_7(
    output reg  [7:0] IO_WIRE_IO_OUT_REG_ri_8_122,
    input wire [7:0] IO_WIRE_IO_IN_REG_ra_5_138,
    input wire IO_WIRE_IO_IN_WIRE_clk_32_140,
    input wire IO_WIRE_IO_IN_WIRE_mrst_33_142,
    input wire IO_WIRE_IO_IN_EXPR_startExpr_39_144
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_ri_8;
    // ---- SR_ST declarations ----
reg   SR_ST_seq_state_22_0_ST_97;
    // ---- VAL declarations ----
wire  VAL_seq_state_22_0_ST_SET_98 = 1'b1;
wire  VAL_seq_state_22_0_ST_UNSET_99 = 1'b0;
wire [7:0]  VAL_ri_reset_9 = 8'h0;
wire  VAL_inner_loop_always_20 = 1'b1;
    // ---- EXPR declarations ----
wire  EXPR_pseudo_init_expr_103;
wire  EXPR_cwhile_not_cond_21_105;
wire  EXPR_pseudo_init_expr_106;
wire  EXPR_node_logic_expr_108;
wire  EXPR_cond_dis_expr_111;
wire  EXPR_node_logic_expr_115;
wire [7:0]  EXPR_ri_plus_10;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge IO_WIRE_IO_IN_WIRE_clk_32_140) begin
    if (SR_ST_seq_state_22_0_ST_97) begin
        REG_ri_8[7:0] <= EXPR_ri_plus_10[7:0];
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_33_142) begin
        REG_ri_8[7:0] <= VAL_ri_reset_9[7:0];
    end
end

always @(posedge IO_WIRE_IO_IN_WIRE_clk_32_140) begin
    SR_ST_seq_state_22_0_ST_97 <= VAL_seq_state_22_0_ST_UNSET_99;
    if (EXPR_cond_dis_expr_111) begin
        SR_ST_seq_state_22_0_ST_97 <= VAL_seq_state_22_0_ST_SET_98;
    end
    if (IO_WIRE_IO_IN_WIRE_mrst_33_142) begin
        SR_ST_seq_state_22_0_ST_97 <= VAL_seq_state_22_0_ST_UNSET_99;
    end
end

assign EXPR_pseudo_init_expr_103 = EXPR_node_logic_expr_115;

assign EXPR_cwhile_not_cond_21_105 = ~VAL_inner_loop_always_20;

assign EXPR_pseudo_init_expr_106 = EXPR_node_logic_expr_108;

assign EXPR_node_logic_expr_108 = EXPR_pseudo_init_expr_103 & EXPR_cwhile_not_cond_21_105;

assign EXPR_cond_dis_expr_111 = VAL_inner_loop_always_20 & EXPR_pseudo_init_expr_103;

assign EXPR_node_logic_expr_115 = SR_ST_seq_state_22_0_ST_97 | IO_WIRE_IO_IN_EXPR_startExpr_39_144;

assign EXPR_ri_plus_10 = REG_ri_8 + IO_WIRE_IO_IN_REG_ra_5_138;

always @(*) begin
    IO_WIRE_IO_OUT_REG_ri_8_122[7:0] <= REG_ri_8[7:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


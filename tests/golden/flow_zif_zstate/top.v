////////////////////////////////////////////////////////////////////////////////
// Phase 1 : module header & IO ports
module MODULE_top_0(
    output reg  [7:0] x,
    output reg  [7:0] y,
    output reg  [1:0] sel,
    input wire clk,
    input wire mrst,
    input wire c,
    input wire d
);

    // ---- Phase 2 : signal declarations (reg / wire / localparam / mem) ----
    // ---- REG declarations ----
reg  [7:0]  REG_x_1;
reg  [7:0]  REG_y_3;
reg  [1:0]  REG_sel_5;
    // ---- SR_ST declarations ----
reg   SR_ST_start_ST_50;
reg   SR_ST_seq_state_9_0_ST_98;
reg   SR_ST_seq_state_9_1_ST_102;
reg   SR_ST_seq_state_9_2_ST_106;
reg   SR_ST_seq_state_9_3_ST_110;
    // ---- WIRE declarations ----
reg   WIRE_clk_47;
reg   WIRE_mrst_48;
reg   WIRE_c_7;
reg   WIRE_d_8;
    // ---- VAL declarations ----
wire  VAL_start_ST_SET_51 = 1'b1;
wire  VAL_start_ST_UNSET_52 = 1'b0;
wire  VAL_upState_53 = 1'b1;
wire  VAL_seq_state_9_0_ST_SET_99 = 1'b1;
wire  VAL_seq_state_9_0_ST_UNSET_100 = 1'b0;
wire  VAL_seq_state_9_1_ST_SET_103 = 1'b1;
wire  VAL_seq_state_9_1_ST_UNSET_104 = 1'b0;
wire  VAL_seq_state_9_2_ST_SET_107 = 1'b1;
wire  VAL_seq_state_9_2_ST_UNSET_108 = 1'b0;
wire  VAL_seq_state_9_3_ST_SET_111 = 1'b1;
wire  VAL_seq_state_9_3_ST_UNSET_112 = 1'b0;
wire  VAL_WIRE_c_7_DEFAULT_ZERO_144 = 1'b0;
wire  VAL_WIRE_d_8_DEFAULT_ZERO_146 = 1'b0;
wire [7:0]  VAL_x_reset_2 = 8'h0;
wire [7:0]  VAL_y_reset_4 = 8'h0;
wire [1:0]  VAL_sel_reset_6 = 2'h0;
wire [7:0]  VAL_const_c_11 = 8'h1;
wire [7:0]  VAL_const_c_14 = 8'h1;
wire [7:0]  VAL_const_c_18 = 8'h2;
wire [7:0]  VAL_const_c_22 = 8'h3;
wire [7:0]  VAL_const_c_27 = 8'h2;
wire [7:0]  VAL_const_c_32 = 8'h0;
wire [7:0]  VAL_const_c_36 = 8'h1;
wire [7:0]  VAL_const_c_40 = 8'hff;
wire [1:0]  VAL_sel_plus_c_43 = 2'h1;
    // ---- EXPR declarations ----
wire  EXPR_odd_CONDSLICE_25;
wire  EXPR_startExpr_54;
wire  EXPR_zcif_not_cond_10_69;
wire  EXPR_node_logic_expr_70;
wire  EXPR_zcif_not_elif_10_0_71;
wire  EXPR_node_logic_expr_72;
wire  EXPR_zcif_not_cond_26_79;
wire [1:0]  EXPR_sel_plus_44;

    // ---- Phase 2.5 : sub-module output wire declarations ----
    // ---- Phase 3 : always blocks & continuous assignments ----
always @(posedge WIRE_clk_47) begin
    if (SR_ST_seq_state_9_0_ST_98) begin
        if (WIRE_c_7) begin
            REG_x_1[7:0] <= VAL_const_c_11[7:0];
        end else if (WIRE_d_8) begin
            REG_x_1[7:0] <= VAL_const_c_18[7:0];
        end else begin
            REG_x_1[7:0] <= VAL_const_c_22[7:0];
        end
    end
    if (WIRE_mrst_48) begin
        REG_x_1[7:0] <= VAL_x_reset_2[7:0];
    end
end

always @(posedge WIRE_clk_47) begin
    if (SR_ST_seq_state_9_0_ST_98) begin
        if (WIRE_c_7) begin
            REG_y_3[7:0] <= VAL_const_c_14[7:0];
        end else if (WIRE_d_8) begin
        end else begin
        end
    end
    if (SR_ST_seq_state_9_1_ST_102) begin
        if (EXPR_odd_CONDSLICE_25) begin
            REG_y_3[7:0] <= VAL_const_c_27[7:0];
        end
    end
    if (SR_ST_seq_state_9_2_ST_106) begin
        case (REG_sel_5)
            0: begin
                REG_y_3[7:0] <= VAL_const_c_32[7:0];
            end
            1: begin
                REG_y_3[7:0] <= VAL_const_c_36[7:0];
            end
            3: begin
                REG_y_3[7:0] <= VAL_const_c_40[7:0];
            end
        endcase
    end
    if (WIRE_mrst_48) begin
        REG_y_3[7:0] <= VAL_y_reset_4[7:0];
    end
end

always @(posedge WIRE_clk_47) begin
    if (SR_ST_seq_state_9_3_ST_110) begin
        REG_sel_5[1:0] <= EXPR_sel_plus_44[1:0];
    end
    if (WIRE_mrst_48) begin
        REG_sel_5[1:0] <= VAL_sel_reset_6[1:0];
    end
end

always @(posedge WIRE_clk_47) begin
    SR_ST_start_ST_50 <= VAL_start_ST_UNSET_52;
    if (WIRE_mrst_48) begin
        SR_ST_start_ST_50 <= VAL_start_ST_SET_51;
    end
end

always @(posedge WIRE_clk_47) begin
    SR_ST_seq_state_9_0_ST_98 <= VAL_seq_state_9_0_ST_UNSET_100;
    if (EXPR_startExpr_54) begin
        SR_ST_seq_state_9_0_ST_98 <= VAL_seq_state_9_0_ST_SET_99;
    end
    if (WIRE_mrst_48) begin
        SR_ST_seq_state_9_0_ST_98 <= VAL_seq_state_9_0_ST_UNSET_100;
    end
end

always @(posedge WIRE_clk_47) begin
    SR_ST_seq_state_9_1_ST_102 <= VAL_seq_state_9_1_ST_UNSET_104;
    if (SR_ST_seq_state_9_0_ST_98) begin
        SR_ST_seq_state_9_1_ST_102 <= VAL_seq_state_9_1_ST_SET_103;
    end
    if (WIRE_mrst_48) begin
        SR_ST_seq_state_9_1_ST_102 <= VAL_seq_state_9_1_ST_UNSET_104;
    end
end

always @(posedge WIRE_clk_47) begin
    SR_ST_seq_state_9_2_ST_106 <= VAL_seq_state_9_2_ST_UNSET_108;
    if (SR_ST_seq_state_9_1_ST_102) begin
        SR_ST_seq_state_9_2_ST_106 <= VAL_seq_state_9_2_ST_SET_107;
    end
    if (WIRE_mrst_48) begin
        SR_ST_seq_state_9_2_ST_106 <= VAL_seq_state_9_2_ST_UNSET_108;
    end
end

always @(posedge WIRE_clk_47) begin
    SR_ST_seq_state_9_3_ST_110 <= VAL_seq_state_9_3_ST_UNSET_112;
    if (SR_ST_seq_state_9_2_ST_106) begin
        SR_ST_seq_state_9_3_ST_110 <= VAL_seq_state_9_3_ST_SET_111;
    end
    if (WIRE_mrst_48) begin
        SR_ST_seq_state_9_3_ST_110 <= VAL_seq_state_9_3_ST_UNSET_112;
    end
end

always @(*) begin
    WIRE_clk_47 <= clk;
end

always @(*) begin
    WIRE_mrst_48 <= mrst;
end

always @(*) begin
    WIRE_c_7 <= VAL_WIRE_c_7_DEFAULT_ZERO_144;
    WIRE_c_7 <= c;
end

always @(*) begin
    WIRE_d_8 <= VAL_WIRE_d_8_DEFAULT_ZERO_146;
    WIRE_d_8 <= d;
end

assign EXPR_odd_CONDSLICE_25 = REG_x_1[0:0];

assign EXPR_startExpr_54 = SR_ST_start_ST_50 == VAL_upState_53;

assign EXPR_zcif_not_cond_10_69 = ~WIRE_c_7;

assign EXPR_node_logic_expr_70 = WIRE_d_8 & EXPR_zcif_not_cond_10_69;

assign EXPR_zcif_not_elif_10_0_71 = ~WIRE_d_8;

assign EXPR_node_logic_expr_72 = EXPR_zcif_not_cond_10_69 & EXPR_zcif_not_elif_10_0_71;

assign EXPR_zcif_not_cond_26_79 = ~EXPR_odd_CONDSLICE_25;

assign EXPR_sel_plus_44 = REG_sel_5 + VAL_sel_plus_c_43;

always @(*) begin
    x[7:0] <= REG_x_1[7:0];
end

always @(*) begin
    y[7:0] <= REG_y_3[7:0];
end

always @(*) begin
    sel[1:0] <= REG_sel_5[1:0];
end

    // ---- Phase 4 : sub-module instantiations ----
    // ---- Phase 5 : endmodule ----

endmodule


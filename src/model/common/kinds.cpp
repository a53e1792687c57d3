/*
 * Turns each X-macro kind list into constant lookup arrays, one per family and attribute, and
 * answers every accessor by casting the enumerator to int and indexing the matching array. The
 * enumerations and these arrays are expanded from the same lists, so position k in any generated
 * array belongs to the enumerator of value k. The sensitivity and join-policy names are written
 * out by hand instead and must follow their enumerations' order.
 */
#include "model/common/kinds.h"

namespace velora {
namespace {

// Each helper keeps one column of a list entry: the printed string, the stringized variant, the
// sensitivity enumerator, or a traits pair built from join policy and chain master.
#define VELORA_KIND_PRINTED_(V, P, ...) P,
#define VELORA_KIND_NAME_(V, ...) #V,
#define VELORA_KIND_SENSITIVITY_(V, P, S, R) SensitiveType::S,
#define VELORA_KIND_TRAITS_(V, P, J, C) FlowBlockKindTraits{FlowBlockJoinPolicy::J, C},

constexpr std::array<std::string_view, kHwComponentTypeCount> kHwPrinted = {
    VELORA_HW_COMPONENT_KINDS(VELORA_KIND_PRINTED_)};
constexpr std::array<std::string_view, kHwComponentTypeCount> kHwVariant = {
    VELORA_HW_COMPONENT_KINDS(VELORA_KIND_NAME_)};
constexpr std::array<SensitiveType, kHwComponentTypeCount> kHwSensitivity = {
    VELORA_HW_COMPONENT_KINDS(VELORA_KIND_SENSITIVITY_)};
constexpr std::array<std::string_view, kNodeTypeCount> kNodePrinted = {VELORA_NODE_KINDS(VELORA_KIND_PRINTED_)};
constexpr std::array<std::string_view, kNodeTypeCount> kNodeVariant = {VELORA_NODE_KINDS(VELORA_KIND_NAME_)};
constexpr std::array<std::string_view, kCcpTypeCount> kCcpPrinted = {VELORA_CCP_KINDS(VELORA_KIND_PRINTED_)};
constexpr std::array<std::string_view, kCcpTypeCount> kCcpVariant = {VELORA_CCP_KINDS(VELORA_KIND_NAME_)};
constexpr std::array<std::string_view, kFlowBlockTypeCount> kFbPrinted = {
    VELORA_FLOW_BLOCK_KINDS(VELORA_KIND_PRINTED_)};
constexpr std::array<std::string_view, kFlowBlockTypeCount> kFbVariant = {
    VELORA_FLOW_BLOCK_KINDS(VELORA_KIND_NAME_)};
constexpr std::array<FlowBlockKindTraits, kFlowBlockTypeCount> kFbTraits = {
    VELORA_FLOW_BLOCK_KINDS(VELORA_KIND_TRAITS_)};
// Listed in SensitiveType order (Clocked, Combinational, ReadOnly); kJoinVariant likewise follows
// FlowBlockJoinPolicy order.
constexpr std::array<std::string_view, 3> kSensitivePrinted = {"clocked", "combinational", "read_only"};
constexpr std::array<std::string_view, 3> kJoinVariant = {"SubFlow", "ConFlow", "BasicNodeFlow"};

#undef VELORA_KIND_PRINTED_
#undef VELORA_KIND_NAME_
#undef VELORA_KIND_SENSITIVITY_
#undef VELORA_KIND_TRAITS_

}  // namespace

// There is no range check, so the argument must be a declared enumerator. For example, Wire is
// seventh in its list, so it has value 6 and prints as "WIRE".
std::string_view printed(HwComponentType t) { return kHwPrinted[static_cast<int>(t)]; }
std::string_view printed(SensitiveType t) { return kSensitivePrinted[static_cast<int>(t)]; }
std::string_view printed(NodeType t) { return kNodePrinted[static_cast<int>(t)]; }
std::string_view printed(CcpType t) { return kCcpPrinted[static_cast<int>(t)]; }
std::string_view printed(FlowBlockType t) { return kFbPrinted[static_cast<int>(t)]; }
std::string_view variant_name(HwComponentType t) { return kHwVariant[static_cast<int>(t)]; }
std::string_view variant_name(NodeType t) { return kNodeVariant[static_cast<int>(t)]; }
std::string_view variant_name(CcpType t) { return kCcpVariant[static_cast<int>(t)]; }
std::string_view variant_name(FlowBlockType t) { return kFbVariant[static_cast<int>(t)]; }
std::string_view variant_name(FlowBlockJoinPolicy p) { return kJoinVariant[static_cast<int>(p)]; }
SensitiveType sensitivity_of(HwComponentType t) { return kHwSensitivity[static_cast<int>(t)]; }
FlowBlockKindTraits kind_traits(FlowBlockType type) { return kFbTraits[static_cast<int>(type)]; }

const std::array<std::string_view, kHwComponentTypeCount>& hw_component_printed_names() { return kHwPrinted; }
const std::array<std::string_view, kFlowBlockTypeCount>& flow_block_variant_names() { return kFbVariant; }

}  // namespace velora

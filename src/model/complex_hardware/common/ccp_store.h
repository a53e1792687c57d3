// The store of complex components: one arena group per kind, reached through
// `CcpBase` (see poly_store.h).
//
// A kind's group comes from the hook its own source file defines with
//     VELORA_CCP_GROUP(Variant, Record)
// (ccp_pending.cpp defines the hooks of the kinds that have no record yet).
#pragma once

#include <memory>
#include <string_view>

#include "model/common/poly_store.h"
#include "model/complex_hardware/common/ccp_base.h"

namespace velora {

#define VELORA_CCP_HOOK_DECL_(V, ...) std::unique_ptr<PolyGroupBase<CcpBase>> velora_ccp_group_##V(ModelId model);
VELORA_CCP_KINDS(VELORA_CCP_HOOK_DECL_)
#undef VELORA_CCP_HOOK_DECL_

/// Defines the group hook of complex kind `Variant`, whose record is `Record`.
#define VELORA_CCP_GROUP(Variant, Record)                                                 \
  std::unique_ptr<PolyGroupBase<CcpBase>> velora_ccp_group_##Variant(ModelId model) {   \
    static_assert(Record::kType == CcpType::Variant, "the record is of another kind");    \
    return std::make_unique<PolyGroup<CcpBase, Record>>(model);                           \
  }

struct CcpFamily : PolyFamily<CcpBase, CcpIdent, CcpType, kCcpTypeCount> {
  static constexpr std::string_view kName = "complex component";
  static Kind kind_of(const Ident& ident) { return ident.ccp_type; }
  static const Ident& ident_of(const Iface& ccp) { return ccp.get_ccp_ident(); }
  static std::unique_ptr<PolyGroupBase<Iface>> make_group(Kind kind, ModelId model);
};

class CcpStore : public PolyStore<CcpFamily> {
 public:
  using PolyStore::PolyStore;
};

}  // namespace velora

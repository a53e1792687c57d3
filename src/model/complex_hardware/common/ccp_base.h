// Complex components: arrays of records, arbiters and dynamic counters.
//
// A complex component is a record of its own kind that generates ordinary
// components (wires, registers, expressions, update events) of the module it
// belongs to. Each kind implements `CcpBase`; `build` runs once, when
// `build_flow` compiles the component's module, after the module's flow
// blocks and loose assignments. A kind's record derives from `CcpRecord`,
// which holds the identifier and the plumbing the arena group needs.
#pragma once

#include "model/common/identifier.h"

namespace velora {

class ModelArena;

class CcpBase {
 public:
  virtual ~CcpBase() = default;

  /// Generates the component's hardware.
  virtual void build(ModelArena& arena) = 0;
  virtual const CcpIdent& get_ccp_ident() const = 0;
  /// Stores the identifier (with its parent module) after stamping.
  virtual void set_ccp_ident(const CcpIdent& ident) = 0;

 protected:
  CcpBase() = default;
  CcpBase(const CcpBase&) = default;
  CcpBase(CcpBase&&) = default;
  CcpBase& operator=(const CcpBase&) = default;
  CcpBase& operator=(CcpBase&&) = default;
};

template <CcpType Type>
class CcpRecord : public CcpBase {
 public:
  static constexpr CcpType kType = Type;

  CcpIdent ident;

  void set_arena_handle(const ArenaHandle& h, ModelId model) {
    ident.ident_base.arena_handle = h;
    ident.ident_base.set_model_id(model);
  }
  const CcpIdent& get_ccp_ident() const override { return ident; }
  void set_ccp_ident(const CcpIdent& id) override { ident = id; }

 protected:
  CcpRecord() = default;
  CcpRecord(bool is_user, std::string_view name) : ident(Type, is_user, name) {}
};

}  // namespace velora

// What conditions and actions share: a family of plain records behind one base, told apart by a stored code.
#pragma once

#include "platform/clone_ptr.h"

#include <type_traits>
#include <utility>

// Gives the record `Self` its code, and its base's `Clone` and `Equals`.
template <class Self, class Base, auto StoredCode>
struct TFamilyMember : Base {
    static constexpr auto Code = StoredCode;

    TFamilyMember() : Base(StoredCode) {}

    std::unique_ptr<Base> Clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }

    bool Equals(const Base& other) const override {
        const auto* sameKind = dynamic_cast<const Self*>(&other);
        return sameKind && *sameKind == static_cast<const Self&>(*this);
    }

    // Lets `Self` default its own comparison.
    bool operator==(const TFamilyMember&) const { return true; }
};

template <class Base, class... Members>
struct TFamily {
    // A new record with its defaults, or null if no member has that code.
    template <class Code>
    static TClonePtr<Base> Make(Code code) {
        TClonePtr<Base> record;
        (void)((code == Members::Code && (record = Members{})) || ...);
        return record;
    }

    // Calls `visit` with the record as its own type.
    template <class Record, class Visitor>
    static void Visit(Record& record, Visitor visit) {
        (VisitAs<std::conditional_t<std::is_const_v<Record>, const Members, Members>>(record, visit), ...);
    }

private:
    template <class Member>
    static void VisitAs(auto& record, auto& visit) {
        if (auto* member = dynamic_cast<Member*>(&record))
            visit(*member);
    }
};

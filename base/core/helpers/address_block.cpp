#include "base/include/address_block.h"

#include "base/include/records/address.h"
#include "platform/framework/fields.h"

void BindAddress(Fields& fields, const AddressFields& where, TagAddress& address) {
  const auto bind = [&](int field, auto& member) {
    if (field != 0) fields.Bind(field, member);
  };
  bind(where.name, address.name);
  bind(where.contact, address.contact);
  bind(where.address1, address.address1);
  bind(where.address2, address.address2);
  bind(where.cityLine, address.cityLine);
  bind(where.city, address.city);
  bind(where.state, address.state);
  bind(where.zip, address.zip);
  bind(where.phone1, address.phone1);
  bind(where.phone2, address.phone2);
  bind(where.fax, address.fax);
  bind(where.email, address.email);
  bind(where.country, address.country);
  bind(where.zone, address.zone);
}

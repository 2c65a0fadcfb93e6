#pragma once

// Gives product history its starting point: each product's posted units and dollars become those
// on hand, without what unposted receipts and purchase returns have moved. False after the error
// box, and nothing has changed then.
bool ProdRecalcPostedOnHand();
